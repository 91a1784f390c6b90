// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtGlobal>

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quintavo {

namespace {

QtMessageHandler gPassedOn = nullptr;
std::mutex gHeldLock;
bool gHolding = false;
struct Held {
    QtMsgType type;
    QString text;
    QByteArray file, function, category;
    int line;
};
std::vector<Held> gHeld;

// One line on stderr and the end, from any thread, with no more of Qt.
[[noreturn]] void End(const std::string& line, int status) {
    const std::string text = "quintavo: " + line + "\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    std::_Exit(status);
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return std::string(name) + (value && *value ? "=" + std::string(value) : " unset");
}

[[noreturn]] void NoDisplay() {
    std::string where = Variable("DISPLAY") + ", " + Variable("WAYLAND_DISPLAY");
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform)
        where += ", " + Variable("QT_QPA_PLATFORM");
    End("no display could be opened (" + where + "); the game needs a desktop session", kNoDisplayStatus);
}

[[noreturn]] void NoThread() {
    End("the system refused the game a thread (a limit on memory or processes?); it cannot go on",
        kCannotGoOnStatus);
}

[[noreturn]] void NoMemory() {
    End("not enough memory (a limit on memory?); the game cannot go on", kCannotGoOnStatus);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Every way QThread::start fails says so; whoever started that thread would wait for it.
    if (text.startsWith(QLatin1String("QThread::start:"))) NoThread();
    // A window's picture or an image Qt could not allocate: the game would go on black.
    if (text.startsWith(QLatin1String("QImage: out of memory")) ||
        (context.category && std::string_view(context.category).starts_with("qt.") &&
         text.contains(QLatin1String("Cannot allocate memory"))))
        NoMemory();
    {
        const std::lock_guard lock(gHeldLock);
        if (gHolding) {
            if (type == QtFatalMsg) NoDisplay();
            gHeld.push_back({type, text, context.file, context.function, context.category, context.line});
            return;
        }
    }
    gPassedOn(type, context, text);
}

void Terminate() {
    // An exception no one caught: memory the system refused is said as such.
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            NoMemory();
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::resource_unavailable_try_again) NoThread();
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

void BeforeApplication() {
    {
        const std::lock_guard lock(gHeldLock);
        gHolding = true;
    }
    gPassedOn = qInstallMessageHandler(Watch);
    std::set_terminate(Terminate);
}

void ApplicationMade() {
    std::vector<Held> held;
    {
        const std::lock_guard lock(gHeldLock);
        gHolding = false;
        held.swap(gHeld);
    }
    for (const Held& m : held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        gPassedOn(m.type, context, m.text);
    }
    // Made now, while the system gives them, and kept: Qt scales and converts
    // a large picture in slices on the pool's threads while the painter waits
    // for them, and a thread it could not start then would hang the paint for
    // ever. With every thread of the pool made and none expiring, a slice
    // wakes one that waits or queues behind the busy ones; none is made.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    // Each task waits until all are running, so that each has a thread of its
    // own. (waitForDone would end the threads.)
    const auto arrived = std::make_shared<QSemaphore>(), go = std::make_shared<QSemaphore>(),
               done = std::make_shared<QSemaphore>();
    for (int i = 0; i < threads; ++i)
        pool->start([arrived, go, done] {
            arrived->release();
            go->acquire();
            done->release();
        });
    arrived->acquire(threads);
    go->release(threads);
    done->acquire(threads);
}

}  // namespace quintavo
