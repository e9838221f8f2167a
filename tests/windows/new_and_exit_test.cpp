#include "test_support.h"
#include "toolkit/application.h"

#include <QTest>

class NewAndExitTest : public QObject {
    Q_OBJECT
};

int main(int argc, char** argv) {
    tk::Application app("new_and_exit_test");
    NewAndExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "new_and_exit_test.moc"
