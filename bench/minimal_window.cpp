// The yardstick for start-up time and memory: the least a Qt 6 Widgets
// program with one main window does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    window.setCentralWidget(new QLabel("Minimal"));
    window.resize(640, 370);
    window.show();
    return app.exec();
}
