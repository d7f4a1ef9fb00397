// Runs the real executable. CTest provides an X server.

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

constexpr int Patience = 60'000;

QString Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished(Patience);
    return tool.readAllStandardOutput().trimmed();
}

// The width in pixels of all that is red on the screen, or 0. The entry's name is its right end.
int RedWidth() {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow().toImage();
    QRect red;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == qRgb(255, 0, 0)) {
                red |= QRect(x, y, 1, 1);
            }
        }
    }
    return red.width();
}

bool ShowsAName() {
    return QTest::qWaitFor([] { return RedWidth() > 0; }, Patience);
}

void ExpectAnAnswerToDown() {
    ASSERT_TRUE(ShowsAName());
    const int bulbasaur = RedWidth();
    Xdotool({"key", "Down"});
    // "Ivysaur" is the shorter name.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RedWidth() < bulbasaur; }, Patience));
    EXPECT_GT(RedWidth(), 0);
}

TEST(Program, OpensAnswersAKeyAndCloses) {
    QProcess manager;
    manager.start("openbox", {"--startup", "echo ready"});
    ASSERT_TRUE(manager.waitForReadyRead(Patience));

    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    // If Qt saw these arguments, the window would not be found.
    viewer.start(ZORVANE_PROGRAM, {"-platform", "none", "-title", "Another"});
    const QString id = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^The Zorvane$"});
    ASSERT_FALSE(id.isEmpty());
    Xdotool({"windowactivate", "--sync", id});

    ExpectAnAnswerToDown();

    Xdotool({"key", "alt+F4"});
    ASSERT_TRUE(viewer.waitForFinished(Patience));
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(viewer.exitCode(), 0);

    manager.terminate();
    manager.waitForFinished(Patience);
}

TEST(Program, WithoutADisplaySaysSoAndFails) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(ZORVANE_PROGRAM, {});
    ASSERT_TRUE(viewer.waitForFinished(Patience));
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(viewer.exitCode(), EXIT_FAILURE);
    EXPECT_TRUE(viewer.readAllStandardError().contains("Cannot open a display"));
}

// Nothing refers to the block, so a linker setting could drop it unnoticed.
TEST(Program, CarriesItsVersionBlock) {
    QFile program(ZORVANE_PROGRAM);
    ASSERT_TRUE(program.open(QFile::ReadOnly));
    EXPECT_TRUE(program.readAll().contains("InternalName=Zorvane5"));
}

// Weston, in a window of the X server. Its screen is too low for the viewer, so a minimum size would be fatal too.
class OnWayland : public testing::Test {
protected:
    void SetUp() override {
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        weston_.setProcessEnvironment(environment);
        weston_.start("weston", {"--backend=x11-backend.so", "--use-pixman", "--no-config", "--socket=desktop",
                                 "--width=1024", "--height=640"});
        ASSERT_TRUE(weston_.waitForStarted(Patience));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(runtime_.filePath("desktop")); }, Patience));
        // With no window manager, keys go to the window under the pointer.
        Xdotool({"mousemove", "1000", "620"});
        environment.insert("WAYLAND_DISPLAY", "desktop");
    }

    void TearDown() override {
        for (QProcess* process : {&viewer, &weston_}) {
            process->terminate();
            process->waitForFinished(Patience);
        }
    }

    void StartViewer() {
        viewer.setProcessEnvironment(environment);
        viewer.start(ZORVANE_PROGRAM, {});
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess viewer;

private:
    QTemporaryDir runtime_;
    QProcess weston_;
};

TEST_F(OnWayland, TheViewerPrefersAnXServer) {
    StartViewer();
    EXPECT_FALSE(Xdotool({"search", "--sync", "--onlyvisible", "--name", "^The Zorvane$"}).isEmpty());
}

TEST_F(OnWayland, AMaximizedViewerGoesBackToItsSizeAndAnswersAKey) {
    environment.remove("DISPLAY");
    // The change of size is too brief to catch on the screen, so it is read from the trace of the protocol.
    environment.insert("WAYLAND_DEBUG", "client");
    StartViewer();
    ASSERT_TRUE(ShowsAName());

    Xdotool({"key", "super+shift+m"});
    QString trace;
    const auto wentAndCameBack = [&] {
        trace += viewer.readAllStandardError();
        QStringList sizes;
        for (const auto& match : QRegularExpression(R"(set_window_geometry\(.*\))").globalMatch(trace)) {
            sizes.append(match.captured());
        }
        return !sizes.isEmpty() && sizes.last() == sizes.first() && sizes.count(sizes.first()) < sizes.size();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return wentAndCameBack() || viewer.state() != QProcess::Running; }, Patience));
    ASSERT_EQ(viewer.state(), QProcess::Running) << trace.right(500).toStdString();
    ExpectAnAnswerToDown();
}

} // namespace
