// Runs the real executable. CTest provides an X server.

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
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

// The width in pixels of the red text in the name label, or 0 while there is none.
int NameWidth(WId window) {
    const QImage label = QGuiApplication::primaryScreen()->grabWindow(window, 192, 0, 145, 24).toImage();
    for (int x = label.width() - 1; x >= 0; --x) {
        for (int y = 0; y < label.height(); ++y) {
            if (label.pixelColor(x, y) == Qt::red) {
                return x + 1;
            }
        }
    }
    return 0;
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

    const WId window = id.toULongLong();
    int bulbasaur = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (bulbasaur = NameWidth(window)) > 0; }, Patience));
    Xdotool({"key", "Down"});
    // "Ivysaur" is the shorter name.
    EXPECT_TRUE(QTest::qWaitFor([&] { return NameWidth(window) < bulbasaur; }, Patience));
    EXPECT_GT(NameWidth(window), 0);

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

} // namespace
