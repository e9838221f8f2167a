#include "test_support.h"
#include "toolkit/application.h"

#include <QTest>

class ArmDialogTest : public QObject {
    Q_OBJECT
};

int main(int argc, char** argv) {
    tk::Application app("arm_dialog_test");
    ArmDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "arm_dialog_test.moc"
