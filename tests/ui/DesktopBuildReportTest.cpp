/*
 * Tests DesktopBuildReport against fake desktop services on the test's session bus. A Dock peer
 * records launcher entry Update signals, and a Notifications peer answers Notify calls and records
 * their arguments. The fixture drives the model through ModelTestAccess and turns the event loop
 * after each change, so the report's reactions go out on the bus. A window-active flag, read by
 * the report through a lambda, decides whether a build's end is notified.
 */
#include "Eventually.h"
#include "ModelFixture.h"
#include "ModelTestAccess.h"

#include "pipeline/BuildMessages.h"
#include "ui/desktop/DesktopBuildReport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Update signals carrying any other URI count as another application's and are kept apart.
const QString appUri = QStringLiteral("application://" TARNVEIL_APP_ID ".desktop");

// A connection of its own on the test's bus, as a dock or a notification service would have.
class BusPeer {
  public:
    // Each peer opens its own named connection, so the names it registers and the signals it
    // receives are separate from other connections in the process.
    explicit BusPeer(const QString& name)
        : name_(name),
          connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {}
    // Disconnecting by name means a later peer of the same name gets a new connection rather than
    // this one.
    ~BusPeer() { QDBusConnection::disconnectFromBus(name_); }
    BusPeer(const BusPeer&) = delete;
    BusPeer& operator=(const BusPeer&) = delete;

    QDBusConnection& connection() { return connection_; }

  private:
    QString name_;
    QDBusConnection connection_;
};

struct EntryUpdate {
    double progress;
    bool visible;
    bool operator==(const EntryUpdate&) const = default;
};

std::ostream& operator<<(std::ostream& out, const EntryUpdate& update) {
    return out << "{" << update.progress << ", " << (update.visible ? "shown" : "hidden") << "}";
}

// A dock: records the launcher entry updates meant for the launcher's desktop entry.
class Dock : public QObject {
    Q_OBJECT
  public:
    Dock() {
        // An empty service and an empty path match the signal from any sender and object. The
        // result tells the fixture whether the connection took.
        connected = peer_.connection().connect(
            QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
            QStringLiteral("Update"), this, SLOT(update(QString, QVariantMap)));
    }

    bool connected = false;
    std::vector<EntryUpdate> updates;
    std::vector<QString> otherApps;

  public Q_SLOTS:
    // Updates for other URIs are recorded apart, so a test can check that none went out.
    void update(const QString& app, const QVariantMap& properties) {
        if (app != appUri) {
            otherApps.push_back(app);
            return;
        }
        // A missing key reads as 0 or false.
        updates.push_back({properties.value(QStringLiteral("progress")).toDouble(),
                           properties.value(QStringLiteral("progress-visible")).toBool()});
    }

  private:
    BusPeer peer_{QStringLiteral("dock")};
};

// A notification service: records what it is asked to show.
class Notifications : public QDBusVirtualObject {
  public:
    Notifications() {
        // Calls to this path reach handleMessage. Registering the well-known name lets callers
        // address this connection by that name.
        peer_.connection().registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"),
                                                 this);
        registered =
            peer_.connection().registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~Notifications() override {
        peer_.connection().unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        peer_.connection().unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    QString introspect(const QString&) const override { return {}; }
    // Only Notify is handled; anything else returns false for the library to answer. Each call's
    // arguments are recorded, and the reply carries the call count as the notification id, so the
    // first id is 1.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("Notify")) {
            return false;
        }
        calls.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(calls.size()))));
        return true;
    }

    bool registered = false;
    std::vector<QList<QVariant>> calls;

  private:
    BusPeer peer_{QStringLiteral("notifications")};
};

class DesktopBuildReportTest : public ModelFixture {
  protected:
    // SetUp stops early if either fake failed to come up, since every test reads from both.
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(dock_.connected);
        ASSERT_TRUE(notifications_.registered);
        model_ = checkedModel();
        // The lambda reads windowActive_ on each call, so a test can change it between builds.
        report_ = std::make_unique<DesktopBuildReport>(*model_, [this] { return windowActive_; });
    }

    // A build that reports `progress` values, then ends in `end`.
    void build(const std::vector<std::optional<double>>& progress, BuildState end) {
        ModelTestAccess::setBuild(*model_, BuildState::building());
        waitWhileServing();
        for (const auto& value : progress) {
            ModelTestAccess::setStep(*model_, "Compiling", value);
            // One turn of the event loop per value, as output lines arrive one job at a time.
            waitWhileServing();
        }
        ModelTestAccess::setBuild(*model_, std::move(end));
        waitWhileServing();
    }

    // Waits until a zero-delay timer queued now has fired, which takes at least one turn of the
    // event loop.
    static void waitWhileServing() {
        const auto reported = std::make_shared<bool>(false);
        QTimer::singleShot(0, [reported] { *reported = true; });
        ASSERT_TRUE(eventually([&] { return *reported; }));
    }

    Dock dock_;
    Notifications notifications_;
    bool windowActive_ = true;
    std::unique_ptr<Model> model_;
    std::unique_ptr<DesktopBuildReport> report_;
};

std::string notifiedBody(const QList<QVariant>& call) {
    // A Notify call carries eight arguments, and the fifth is the body. Any other shape yields a
    // marker that fails the comparison.
    return call.size() == 8 ? call.at(4).toString().toStdString() : "(malformed)";
}

} // namespace

TEST_F(DesktopBuildReportTest, TheEntryShowsTheBuildsProgressInWholePercentsAndIsClearedAtTheEnd) {
    // A step without a progress value starts again from nothing, and the entry stays shown
    // until the build ends: a dock that hid it at every new step would flicker.
    build({std::nullopt, 0.25, 0.2501, 0.5, 7.0, std::nullopt, 0.5}, BuildState::built());
    // Traced: the first null step gives 0 and 0.25 gives 0.25. Then 0.2501 falls in the same whole
    // percent, so it sends nothing. Next 0.5 gives 0.5, and 7.0 shows as 1. The next null starts
    // again at 0, then 0.5 follows. The build's end hides the entry at 0.
    const std::vector<EntryUpdate> expected = {{0, true}, {0.25, true}, {0.5, true}, {1, true},
                                               {0, true}, {0.5, true},  {0, false}};
    // The wait is only for the count; the exact comparison after it also fails on extra updates.
    ASSERT_TRUE(eventually([&] { return dock_.updates.size() >= expected.size(); }));
    EXPECT_EQ(dock_.updates, expected);
    EXPECT_TRUE(dock_.otherApps.empty());
}

TEST_F(DesktopBuildReportTest, ABuildEndingWhileNoWindowIsActiveIsNotified) {
    // First a build that ends in front of the user: the window shows it, no notification.
    build({0.5}, BuildState::built());
    windowActive_ = false;
    build({0.5}, BuildState::failed(messages::buildFailed()));
    build({}, BuildState::built());
    ASSERT_TRUE(eventually([&] { return notifications_.calls.size() >= 2; }));
    // Only the two builds that ended while no window was active are notified.
    ASSERT_EQ(notifications_.calls.size(), 2u);
    EXPECT_EQ(notifiedBody(notifications_.calls[0]), "The build failed (see the build log)");
    EXPECT_EQ(notifiedBody(notifications_.calls[1]), "Ready");

    const QList<QVariant>& call = notifications_.calls[0];
    EXPECT_EQ(call.at(0).toString().toStdString(), "Tarnveil Zozezo");
    // Arguments follow the Notify call's order: application name, replaced id, icon, summary,
    // body, actions, hints.
    EXPECT_EQ(call.at(1).toUInt(), 0u) << "a new notification, replacing none";
    EXPECT_EQ(call.at(2).toString().toStdString(), TARNVEIL_APP_ID);
    EXPECT_EQ(call.at(3).toString().toStdString(), "Tarnveil Remastered");
    EXPECT_TRUE(call.at(5).toStringList().isEmpty());
    // The hints map arrives as a D-Bus argument, so qdbus_cast unpacks it.
    EXPECT_EQ(qdbus_cast<QVariantMap>(call.at(6))
                  .value(QStringLiteral("desktop-entry"))
                  .toString()
                  .toStdString(),
              TARNVEIL_APP_ID);
}

TEST_F(DesktopBuildReportTest, ChangesOutsideABuildSayNothing) {
    windowActive_ = false;
    // Build-state and running changes made outside a build must send neither an update nor a
    // notification, even with no active window.
    ModelTestAccess::setBuild(*model_, BuildState::outdated());
    ModelTestAccess::setRunning(*model_, true, std::nullopt);
    waitWhileServing();
    // A build afterwards is the first thing the desktop hears of.
    build({}, BuildState::built());
    ASSERT_TRUE(
        eventually([&] { return notifications_.calls.size() == 1 && dock_.updates.size() >= 2; }));
    // The dock first hears of this build's start at 0, then of the entry being hidden at its end.
    EXPECT_EQ(dock_.updates, (std::vector<EntryUpdate>{{0, true}, {0, false}}));
}

#include "DesktopBuildReportTest.moc"
