#include "test_support.h"
#include "toolkit/application.h"

#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT
};

int main(int argc, char** argv) {
    tk::Application app("main_window_test");
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
