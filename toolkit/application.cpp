#include "toolkit/application.h"

#include "toolkit/pointer_watch.h"
#include "toolkit/toolkit_p.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tk {

namespace {

bool isSet(const char* value) { return value && *value; }

// What was said while the platform started. It is held until the start has
// worked or failed: when xcb cannot reach the display, Qt 6.5 and later also
// guess at a missing xcb-cursor library, which would mislead. Qt calls its
// message handler as a plain function, so this lives here, for the one
// start of the program.
struct PlatformStart {
    std::string programName;
    bool displayUnreachable = false;
    bool waylandMissing = false;
    bool waylandUnreachable = false;
    std::vector<QString> held;
};
PlatformStart platformStart;

// Every line the program itself says at its start, its name first.
void say(const std::string& words) {
    std::fprintf(stderr, "%s: %s\n", platformStart.programName.c_str(), words.c_str());
}

void printHeldMessages() {
    for (const QString& line : platformStart.held) std::fprintf(stderr, "%s\n", qPrintable(line));
    platformStart.held.clear();
}

std::string quoted(const char* text) { return '"' + std::string(text) + '"'; }

// Why no window can be shown, in the user's terms where the program knows
// them, else in the platform's own.
void sayWhyNoWindow(const QString& platformsWords) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (platformStart.waylandMissing) {
        say("cannot show its windows on Wayland: Qt's Wayland platform is not installed (package qt6-wayland)" +
            std::string(isSet(display) ? "" : ", and DISPLAY is not set"));
    } else if (platformStart.waylandUnreachable) {
        say("cannot open the Wayland display " + quoted(isSet(wayland) ? wayland : "wayland-0") +
            ": no compositor answers there");
    } else if (platformStart.displayUnreachable && !isSet(display)) {
        say("no display to show its windows on: DISPLAY is not set (start it on a graphical desktop)");
    } else if (platformStart.displayUnreachable) {
        say("cannot open the display " + quoted(display) + ": no X server answers there");
    } else {
        printHeldMessages();
        say(platformsWords.toStdString());
    }
}

// While the platform starts: what is said is held, and a failure to start
// is told in one line instead of the platform's own lines and abort.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        sayWhyNoWindow(message);
        std::_Exit(1);
    }
    if (message.startsWith("could not connect to display")) platformStart.displayUnreachable = true;
    if (message.startsWith("Could not find the Qt platform plugin \"wayland\"")) platformStart.waylandMissing = true;
    if (message.startsWith("Failed to create wl_display")) platformStart.waylandUnreachable = true;
    platformStart.held.push_back(qFormatLogMessage(type, context, message));
}

// The platform the windows go on. Wherever there is an X display, X11 (on
// a Wayland session through XWayland): there the program places and raises
// its own windows, which a Wayland compositor does not let it do. Wayland
// only where it is the one display there is. A platform the user chose
// stays theirs.
std::optional<std::string> chosenPlatform() {
    if (isSet(std::getenv("QT_QPA_PLATFORM"))) return std::nullopt;
    if (!isSet(std::getenv("DISPLAY")) && isSet(std::getenv("WAYLAND_DISPLAY"))) return "wayland";
    return "xcb";
}

// With no locale set at all, the C library's default has an ASCII character
// set, which Qt replaces with C.UTF-8, saying so in four lines. Such a user
// asked for nothing to reconfigure, so the program asks for C.UTF-8 itself.
// A locale that the user did set is left to Qt to judge.
void useUtf8WhereNoLocaleIsSet() {
    if (isSet(std::getenv("LC_ALL")) || isSet(std::getenv("LC_CTYPE")) || isSet(std::getenv("LANG"))) return;
    setenv("LC_CTYPE", "C.UTF-8", 1);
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

// The application with what the toolkit watches for its whole run.
class ToolkitApplication final : public QApplication {
public:
    using QApplication::QApplication;
    detail::PointerWatch pointerWatch{*this};
};

}  // namespace

namespace detail {

PointerWatch& pointerWatch() { return static_cast<ToolkitApplication*>(QCoreApplication::instance())->pointerWatch; }

}  // namespace detail

struct Application::Impl {
    explicit Impl(std::string_view programName) : name(programName) {
        platformStart.programName = name;
        useUtf8WhereNoLocaleIsSet();
        argv[argc++] = name.data();
        if (const auto chosen = chosenPlatform()) {
            platform = *chosen;
            argv[argc++] = platformOption.data();
            argv[argc++] = platform.data();
        }
        const QtMessageHandler previous = qInstallMessageHandler(startupMessage);
        app = std::make_unique<ToolkitApplication>(argc, argv);
        qInstallMessageHandler(previous);
        printHeldMessages();  // the start worked: what was said is news of its own
    }

    std::string name;
    std::string platformOption = "-platform";
    std::string platform;
    int argc = 0;
    char* argv[4] = {};  // what Qt may keep and reorder for the whole run
    std::unique_ptr<ToolkitApplication> app;
};

Application::Application(std::string_view programName) : impl_(std::make_unique<Impl>(programName)) {
    QApplication::setApplicationName(QString::fromStdString(impl_->name));
    QApplication::setQuitOnLastWindowClosed(false);  // the program ends only when its main window says so
    QApplication::setStyle(new ProgramStyle);
}

Application::~Application() = default;

void Application::setFont(std::string_view family, float points) {
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    if (QFontInfo(font).family() != font.family()) font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
}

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
