#include "toolkit/application.h"

#include "toolkit/toolkit_p.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <malloc.h>

namespace tk {

namespace {

bool isSet(const char* value) { return value && *value; }

// What the platform's plugin said while it started. It is held until the
// start has worked or failed: when xcb cannot reach the display, Qt 6.5 and
// later also guess at a missing xcb-cursor library, which would mislead.
// Qt calls its message handler as a plain function, so this lives here, for
// the one start of the program.
struct PlatformStart {
    bool displayUnreachable = false;
    std::vector<QString> held;
};
PlatformStart platformStart;

bool fromPlatformPlugin(const QMessageLogContext& context) {
    return context.category &&
           (std::strcmp(context.category, "qt.qpa.xcb") == 0 || std::strcmp(context.category, "qt.qpa.plugin") == 0);
}

void printHeldPlatformMessages() {
    for (const QString& line : platformStart.held) std::fprintf(stderr, "%s\n", qPrintable(line));
    platformStart.held.clear();
}

// While the platform starts: a display that cannot be reached is told in one
// line instead of the platform's own lines and abort; any other failure in
// the platform's own words, and also without the abort.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString line = qFormatLogMessage(type, context, message);
    if (type == QtFatalMsg) {
        if (platformStart.displayUnreachable) {
            std::fprintf(stderr, "%s: cannot open the display \"%s\": no X server answers there\n",
                         program_invocation_short_name, std::getenv("DISPLAY"));
        } else {
            printHeldPlatformMessages();
            std::fprintf(stderr, "%s\n", qPrintable(line));
        }
        std::_Exit(1);
    }
    if (fromPlatformPlugin(context)) {
        if (message.startsWith("could not connect to display")) platformStart.displayUnreachable = true;
        platformStart.held.push_back(line);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// With no locale set at all, the C library's default has an ASCII character
// set, which Qt replaces with C.UTF-8, saying so in four lines. Such a user
// asked for nothing to reconfigure, so the program asks for C.UTF-8 itself.
// A locale that the user did set is left to Qt to judge.
void useUtf8WhereNoLocaleIsSet() {
    if (isSet(std::getenv("LC_ALL")) || isSet(std::getenv("LC_CTYPE")) || isSet(std::getenv("LANG"))) return;
    setenv("LC_CTYPE", "C.UTF-8", 1);
}

// Every append and every "to PBASIC" builds a new copy of a text that can be
// hundreds of kilobytes long and drops the old one. By default the C library
// hands such blocks back to the system and faults fresh pages in for the next
// copy, which costs more than the copying; keep them for reuse instead.
void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

// The menu bar's overflow button never shows, since its few items always fit,
// yet reading its icon would load every image format plugin at start-up.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle("Fusion") {}
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override {
        if (pixmap == SP_ToolBarHorizontalExtensionButton || pixmap == SP_ToolBarVerticalExtensionButton) return {};
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};

}  // namespace

std::optional<std::string> missingDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (isSet(platform) && std::strncmp(platform, "xcb", 3) != 0) return std::nullopt;
    if (isSet(std::getenv("DISPLAY"))) return std::nullopt;
    return "no display to show its windows on: DISPLAY is not set (start it on a graphical desktop)";
}

struct Application::Impl {
    explicit Impl(std::string_view programName) : name(programName) {
        keepFreedMemory();
        useUtf8WhereNoLocaleIsSet();
        argv[0] = name.data();
        const QtMessageHandler previous = qInstallMessageHandler(startupMessage);
        app = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler(previous);
        printHeldPlatformMessages();  // the start worked: what the plugin said is news of its own
    }

    std::string name;
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app;
};

Application::Application(std::string_view programName) : impl_(std::make_unique<Impl>(programName)) {
    QApplication::setApplicationName(QString::fromStdString(impl_->name));
    QApplication::setQuitOnLastWindowClosed(false);  // the program ends only when its main window says so
    QApplication::setStyle(new ProgramStyle);
    // The layouts were made for small, narrow captions: "Time: (tenths of
    // seconds)" must fit in 121 pixels and "Last Drive:" in 57.
    QFont font("DejaVu Sans Condensed");
    if (QFontInfo(font).family() != font.family()) font = QApplication::font();
    font.setPointSizeF(7.5);
    QApplication::setFont(font);
}

Application::~Application() = default;

int Application::run() {
    const int status = QApplication::exec();
    // Windows closed just before the end go now, while the platform is still there.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

void setProgramIcon(std::string_view fileName) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(detail::builtInImage(fileName))));
}

}  // namespace tk
