#include "ui/desktop/DesktopBuildReport.h"

#include "core/Model.h"
#include "ui/desktop/ApplicationIdentity.h"
#include "ui/text/Localized.h"
#include "ui/text/LocalizedMessage.h"
#include "ui/text/QtText.h"
#include "ui/widgets/FractionSteps.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace {

// The launcher's taskbar entry: its progress (0 to 1), or none shown.
void updateLauncherEntry(std::optional<double> progress) {
    QDBusMessage update = QDBusMessage::createSignal(
        applicationObjectPath(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"));
    update << QStringLiteral("application://") + applicationId() + QStringLiteral(".desktop")
           << QVariantMap{{QStringLiteral("progress"), progress.value_or(0)},
                          {QStringLiteral("progress-visible"), progress.has_value()}};
    QDBusConnection::sessionBus().send(update);
}

void notify(const QString& body) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << applicationTitle() << 0u << applicationId() << localized("Tarnveil Remastered") << body
         << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), applicationId()}} << -1;
    // No answer is awaited: a desktop without a notification service simply shows nothing.
    QDBusConnection::sessionBus().send(call);
}

// What a notification says about a build that has ended: that it is ready, or what failed or
// stopped it; nothing for any other end.
std::optional<QString> outcomeOf(const BuildState& build) {
    if (build.is(BuildState::Kind::built)) {
        return localized("Ready");
    }
    if (build.is(BuildState::Kind::failed) || build.is(BuildState::Kind::stopped)) {
        return localizedMessage(build.message());
    }
    return std::nullopt;
}

} // namespace

DesktopBuildReport::DesktopBuildReport(Model& model, std::function<bool()> windowActive)
    : model_(model), windowActive_(std::move(windowActive)), observer_(model.observe([this] {
          if (!refreshTimer_.isActive()) {
              refreshTimer_.start();
          }
      })) {
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(0);
    QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { refresh(); });
}

DesktopBuildReport::~DesktopBuildReport() {
    model_.stopObserving(observer_);
}

void DesktopBuildReport::refresh() {
    const bool building = model_.build().is(BuildState::Kind::building);
    if (building) {
        // Whole percents: a flood of progress lines makes at most a hundred updates. The entry
        // stays shown for the whole build; a step that has no progress yet shows none done.
        const auto progress = model_.progress();
        const long percent = progress ? wholeSteps(*progress, 100) : 0;
        if (!building_ || percent != shownPercent_) {
            updateLauncherEntry(static_cast<double>(percent) / 100.0);
            shownPercent_ = percent;
        }
    } else if (building_) {
        updateLauncherEntry(std::nullopt);
        if (const auto outcome = outcomeOf(model_.build()); outcome && !windowActive_()) {
            notify(*outcome);
        }
    }
    building_ = building;
}
