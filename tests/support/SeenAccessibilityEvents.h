// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <string>
#include <vector>

namespace quintavo::testing {

// Every accessibility event raised while it lives, as a screen reader would
// be told of them: Qt hands events on only while its accessibility is active,
// which a real reader switches on and this switches on in its place.
class SeenAccessibilityEvents {
public:
    struct Seen {
        QObject* object;
        QAccessible::Event type;
        std::string name;  // the element's accessible name when the event came
    };

    SeenAccessibilityEvents() {
        events_ = &seen;
        previous_ = QAccessible::installUpdateHandler(&Record);
        if (QPlatformAccessibility* platform = Platform()) platform->setActive(true);
    }
    ~SeenAccessibilityEvents() {
        if (QPlatformAccessibility* platform = Platform()) platform->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        events_ = nullptr;
    }
    SeenAccessibilityEvents(const SeenAccessibilityEvents&) = delete;
    SeenAccessibilityEvents& operator=(const SeenAccessibilityEvents&) = delete;

    // Whether the platform lets events through at all.
    static bool Available() { return Platform() != nullptr; }

    // The names the object had at each event of that type, in order.
    std::vector<std::string> Names(const QObject* object, QAccessible::Event type) const {
        std::vector<std::string> names;
        for (const Seen& s : seen)
            if (s.object == object && s.type == type) names.push_back(s.name);
        return names;
    }

    std::vector<Seen> seen;

private:
    static QPlatformAccessibility* Platform() {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static void Record(QAccessibleEvent* event) {
        if (!events_) return;
        QAccessibleInterface* iface = event->accessibleInterface();
        events_->push_back(
            {event->object(), event->type(), iface ? iface->text(QAccessible::Name).toStdString() : std::string()});
    }

    static inline std::vector<Seen>* events_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace quintavo::testing
