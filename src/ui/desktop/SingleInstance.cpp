/*
 * Either claims the application id on the session bus and serves its Activate method through
 * ApplicationObject, or, when another process holds the id, calls that process's Activate and
 * records whether the call got through. The object is registered before the id is claimed, and is
 * unregistered and freed again whenever the claim does not succeed. service_ is set only while
 * this process serves the id, and the destructor unregisters the object just in that case.
 */
#include "ui/desktop/SingleInstance.h"

#include "ui/desktop/ApplicationIdentity.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QVariantMap>

namespace {

const QString interfaceName = QStringLiteral("org.freedesktop.Application");
const QString fromSteamKey = QStringLiteral("tarnveil-from-steam");

// How long a second start waits for the first instance's answer.
constexpr int handOverWaitMilliseconds = 1500;

class ApplicationObject : public QDBusVirtualObject {
  public:
    explicit ApplicationObject(std::function<void(bool)> activate)
        : activate_(std::move(activate)) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"org.freedesktop.Application\">"
                              "<method name=\"Activate\">"
                              "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>"
                              "</method></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != interfaceName || message.member() != QLatin1String("Activate")) {
            return false;
        }
        // A missing key in the platform data reads as false.
        const auto platformData = qdbus_cast<QVariantMap>(message.arguments().value(0));
        activate_(platformData.value(fromSteamKey).toBool());
        // The reply goes out only after `activate_` has run, so the caller's blocking call ends
        // once the window has been handled.
        connection.send(message.createReply());
        return true;
    }

  private:
    std::function<void(bool)> activate_;
};

} // namespace

SingleInstance::SingleInstance(std::function<void(bool fromSteam)> activate, bool fromSteam) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) {
        return;
    }
    service_ = std::make_unique<ApplicationObject>(std::move(activate));
    // The object is in place before the id is claimed, so a later start that finds the id can
    // reach Activate at once.
    if (!bus.registerVirtualObject(applicationObjectPath(), service_.get())) {
        service_.reset();
        return;
    }
    // With DontQueueService, an id that is already taken gives ServiceNotRegistered at once, and
    // this process does not wait in line for it.
    const auto claimed = bus.interface()->registerService(
        applicationId(), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (claimed.isValid() && claimed.value() == QDBusConnectionInterface::ServiceRegistered) {
        return;
    }
    bus.unregisterObject(applicationObjectPath());
    service_.reset();
    // Only ServiceNotRegistered means another process owns the id.
    if (!claimed.isValid() || claimed.value() != QDBusConnectionInterface::ServiceNotRegistered) {
        return; // the bus refused for another reason: run on our own
    }
    QDBusMessage call = QDBusMessage::createMethodCall(applicationId(), applicationObjectPath(),
                                                       interfaceName, QStringLiteral("Activate"));
    QVariantMap platformData;
    if (fromSteam) {
        platformData.insert(fromSteamKey, true);
    }
    call << platformData;
    // A first instance whose main thread is busy (staging a large tree) answers once it is free;
    // the request waits in its queue meanwhile, so a late answer still counts as handed over.
    const QDBusMessage reply = bus.call(call, QDBus::Block, handOverWaitMilliseconds);
    // Any other error, such as an owner that has gone or a method it does not know, leaves
    // handedOver_ false, so this start runs on its own.
    handedOver_ = reply.type() == QDBusMessage::ReplyMessage ||
                  reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply");
}

SingleInstance::~SingleInstance() {
    if (service_) {
        QDBusConnection::sessionBus().unregisterObject(applicationObjectPath());
    }
}
