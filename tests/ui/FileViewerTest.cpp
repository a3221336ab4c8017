#include "Eventually.h"
#include "PrivateBus.h"

#include "ui/desktop/FileViewer.h"

#include "platform/ChildProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string shownFile = "/tmp/a folder/\xC3\xBC/game.log";

// Stands in for the desktop's opener of file URLs.
class OpenedUrls : public QObject {
    Q_OBJECT
  public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    std::vector<QUrl> urls;

  public Q_SLOTS:
    void open(const QUrl& url) { urls.push_back(url); }
};

// A file manager on the bus that records what it is asked to show.
class FakeFileManager : public QDBusVirtualObject {
  public:
    explicit FakeFileManager(bool answersWithError) : answersWithError_(answersWithError) {
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName()));
        connection_->registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), this);
        registered = connection_->registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }
    ~FakeFileManager() override {
        connection_->unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        connection_->unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        connection_.reset();
        QDBusConnection::disconnectFromBus(connectionName());
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QStringLiteral("org.freedesktop.FileManager1")) {
            return false;
        }
        if (message.member() == QStringLiteral("ShowItems")) {
            calls.push_back(message.arguments());
        }
        connection.send(answersWithError_
                            ? message.createErrorReply(QDBusError::Failed, QStringLiteral("no"))
                            : message.createReply());
        return true;
    }

    bool registered = false;
    std::vector<QList<QVariant>> calls;

  private:
    static QString connectionName() { return QStringLiteral("fake-file-manager"); }

    bool answersWithError_;
    std::unique_ptr<QDBusConnection> connection_;
};

// Calls the file manager over the connection the launcher uses and waits for the answer. The
// manager answers in the order it is called, and answers are handled in the order they arrive:
// once this one is in, the launcher has handled the answers to the calls it made before.
void callTheFileManagerAfterTheLauncher() {
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("Ping"));
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(call));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, [&] { answered = true; });
    ASSERT_TRUE(eventually([&] { return answered; }));
}

QUrl containingFolder() {
    return QUrl::fromLocalFile(QStringLiteral("/tmp/a folder/\u00FC"));
}

} // namespace

TEST(FileViewer, AsksTheFileManagerToShowTheFileSelected) {
    OpenedUrls opened;
    FakeFileManager manager(false);
    ASSERT_TRUE(manager.registered);
    showFileInViewer(shownFile);
    ASSERT_TRUE(eventually([&] { return !manager.calls.empty(); }));
    ASSERT_EQ(manager.calls.front().size(), 2);
    EXPECT_EQ(manager.calls.front().at(0).toStringList(),
              QStringList{QStringLiteral("file:///tmp/a%20folder/%C3%BC/game.log")});
    EXPECT_EQ(manager.calls.front().at(1).toString(), QString());
    callTheFileManagerAfterTheLauncher();
    EXPECT_TRUE(opened.urls.empty());
}

// A path whose bytes are not UTF-8 reaches the file manager with those bytes, percent-encoded.
TEST(FileViewer, KeepsThePathsExactBytes) {
    OpenedUrls opened;
    FakeFileManager manager(false);
    ASSERT_TRUE(manager.registered);
    showFileInViewer("/tmp/K\xf6ln/game.log");
    ASSERT_TRUE(eventually([&] { return !manager.calls.empty(); }));
    EXPECT_EQ(manager.calls.front().at(0).toStringList(),
              QStringList{QStringLiteral("file:///tmp/K%F6ln/game.log")});
    callTheFileManagerAfterTheLauncher();
}

namespace {

// Shows the file and expects the containing folder to open instead.
void expectTheContainingFolderOpens(const char* name) {
    OpenedUrls opened;
    showFileInViewer(shownFile);
    ASSERT_TRUE(eventually([&] { return !opened.urls.empty(); })) << name;
    EXPECT_EQ(opened.urls, std::vector<QUrl>{containingFolder()}) << name;
}

// Runs this test again in a new process that has no session bus at all (this one has its own);
// there it takes the case without a bus alone.
void expectInAProcessWithoutABus(const char* name) {
    ChildSpec request;
    request.program = "/proc/self/exe";
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    request.arguments = {"--gtest_filter=" + std::string(test->test_suite_name()) + "." +
                         test->name()};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    environment.push_back(std::string(withoutBusMarker) + "=1");
    request.environment = environment;
    request.standardOutput = StreamTarget::discarded();
    const StartedChild child = startChild(request);
    ASSERT_TRUE(child.started()) << name << ": " << child.failure->message;
    EXPECT_TRUE(waitForExit(child.pid).succeeded()) << name;
}

} // namespace

TEST(FileViewer, OpensTheContainingFolderWhereNoFileManagerShowsTheFile) {
    if (std::getenv(withoutBusMarker) != nullptr) {
        expectTheContainingFolderOpens("no session bus");
        return;
    }
    const struct {
        const char* name;
        void (*check)(const char* name);
    } cases[] = {
        {"a file manager that fails",
         [](const char* name) {
             FakeFileManager manager(true);
             ASSERT_TRUE(manager.registered) << name;
             expectTheContainingFolderOpens(name);
             EXPECT_EQ(manager.calls.size(), 1u) << name;
         }},
        {"no file manager on the bus", expectTheContainingFolderOpens},
        {"no session bus", expectInAProcessWithoutABus},
    };
    for (const auto& c : cases) {
        c.check(c.name);
    }
}

#include "FileViewerTest.moc"
