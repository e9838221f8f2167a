#include "test_support.h"
#include "toolkit/application.h"

#include <QTest>

class CodeWindowTest : public QObject {
    Q_OBJECT
};

int main(int argc, char** argv) {
    tk::Application app("code_window_test");
    CodeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "code_window_test.moc"
