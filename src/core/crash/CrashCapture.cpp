/*
 * Catches the two ways a process dies, std::terminate and fatal signals, and records each before
 * letting it end. The terminate path builds a record with Qt and posts it on the main thread. The
 * signal path writes directly to the log file, using only text prepared earlier by
 * setLogFilePath() and setUser(); until a path is set it writes nothing. Both paths share one
 * crash counter and restore the default handlers before ending the process, so that neither is
 * entered again by its own exit.
 */
#include "core/crash/CrashCapture.h"

#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/SignalStack.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSemaphore>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <csignal>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <functional>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS};
constexpr int kFirstFrame = 4;
constexpr int kFrameCount = 5;

// What the signal handler needs: plain buffers it only reads. A change publishes a whole new
// copy by one atomic swap, so a handler on any thread reads either the old or the new, never
// half of each. Copies are never freed: a handler may still be reading one, and they change
// only with the day or the user.
struct SignalText
{
    char logPath[4096] = {};
    char prefix[512] = "[CRASH][-]";
};
// Starts with a real object, so the handler never meets a null pointer, even before the first
// publish.
std::atomic<const SignalText *> g_text{new SignalText};
// Worked out ahead of time, because time zone conversion is not async-signal-safe.
std::atomic<long> g_utcOffsetSeconds{0};
std::atomic<int> g_crashCount{0};
std::atomic<bool> g_installed{false};

// Cuts text that is too long and always ends it with a zero byte: a 512-byte target takes at most
// 511 bytes of text.
void copyInto(char *target, size_t size, const QByteArray &text)
{
    const size_t count = std::min(size - 1, size_t(text.size()));
    std::memcpy(target, text.constData(), count);
    target[count] = '\0';
}

void publish(const std::function<void(SignalText &)> &change)
{
    const SignalText *current = g_text.load();
    auto next = std::make_unique<SignalText>(*current);
    change(*next);
    // Publishing the same text again would leave one more unfreed copy behind at each log flush,
    // so an unchanged copy is dropped here.
    if (std::strcmp(next->logPath, current->logPath) == 0 && std::strcmp(next->prefix, current->prefix) == 0)
        return;
    g_text.store(next.release());
}

// Runs at installation and at each setLogFilePath(), so a daylight-saving change is picked up with
// the next log flush.
void refreshUtcOffset()
{
    g_utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
}

// Async-signal-safe output helpers.
void writeText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    // write() may take only part of the text, so the rest is sent again; an error or zero ends the
    // attempt, as a handler must not loop forever.
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

// Collects the digits from the last to the first, pads with zeros and then reverses: 7 at width 2
// is gathered as "70" and written as "07".
void writeNumber(int fd, long value, int width)
{
    char digits[24];
    int length = 0;
    const bool negative = value < 0;
    // Negating as unsigned keeps the smallest long correct, where a signed negation would
    // overflow.
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[length++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    while (length < width)
        digits[length++] = '0';
    if (negative)
        digits[length++] = '-';
    char out[24];
    for (int i = 0; i < length; ++i)
        out[i] = digits[length - 1 - i];
    out[length] = '\0';
    writeText(fd, out);
}

// "yyyy-MM-dd HH:mm:ss.SSS" in local time, by arithmetic alone.
void writeTimestamp(int fd)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = now.tv_sec + g_utcOffsetSeconds.load();
    long long days = local / 86400;
    long long seconds = local % 86400;
    // Division rounds toward zero, so times before 1970 need a correction: -3600 gives day 0 and
    // -3600 seconds, which becomes day -1 and 82800 seconds, 23:00 on 1969-12-31.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    days += 719468;
    // The days now count from 1 March of year 0, in eras of 400 years or 146097 days. Starting
    // years in March puts the leap day last. For 1970-01-01, 719468 days give era 4 and day 135080
    // within it.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365: (135080 - 92 + 3 - 0) / 365 gives year 369
    // of the era, and the next line gives day 306 of that year.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, and five of them span 153 days. Day 306 gives index 10, which
    // is January, and day 1 of it.
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long day = long(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const long month = long(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February belong to the year that began the March before, hence the added 1: 369
    // + 1600 + 1 = 1970.
    const long year = long(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    writeNumber(fd, year, 4);
    writeText(fd, "-");
    writeNumber(fd, month, 2);
    writeText(fd, "-");
    writeNumber(fd, day, 2);
    writeText(fd, " ");
    writeNumber(fd, long(seconds / 3600), 2);
    writeText(fd, ":");
    writeNumber(fd, long(seconds / 60 % 60), 2);
    writeText(fd, ":");
    writeNumber(fd, long(seconds % 60), 2);
    writeText(fd, ".");
    writeNumber(fd, now.tv_nsec / 1000000, 3);
}

void restoreDefaultHandlers()
{
    // Without this, the abort() that ends HandleException() would raise SIGABRT into
    // SignalHandler() and log the same crash twice.
    std::set_terminate(nullptr);
    for (int signalNumber : kSignals)
        ::signal(signalNumber, SIG_DFL);
}

// Works with stack buffers and plain system calls instead of Qt or the heap, since the crash may
// have struck while the allocator or a lock was in use.
void SignalHandler(int signalNumber)
{
    const SignalText *text = g_text.load();
    // fetch_add() returns the count before this crash, so adding 1 gives its own number and the
    // first ten are written.
    if (g_crashCount.fetch_add(1) + 1 <= CrashCapture::kMaxHandledCrashes && text->logPath[0] != '\0') {
        // O_APPEND puts each write after what FileLogger has already stored. The mode applies only
        // if the file is created here.
        const int fd = ::open(text->logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            writeText(fd, text->prefix);
            writeText(fd, "[");
            writeTimestamp(fd);
            writeText(fd, "]-[name:UncaughtExceptionHandlerSignalExceptionName], [reason:Signal ");
            writeNumber(fd, signalNumber, 1);
            writeText(fd, " was raised.], [userInfo:{UncaughtExceptionHandlerSignalKey = ");
            writeNumber(fd, signalNumber, 1);
            writeText(fd, "; UncaughtExceptionHandlerAddressesKey = (\n");
            void *frames[CrashCapture::kMaxFrames];
            const int count = ::backtrace(frames, CrashCapture::kMaxFrames);
            // Frame 0 is this handler, then the signal trampoline; the rest is the crash.
            if (count > 2)
                ::backtrace_symbols_fd(frames + 2, std::min(count - 2, kFrameCount), fd);
            writeText(fd, ");}]\n");
            ::close(fd);
        }
    }
    // Must come before raise(), or the raised signal would lead back into this handler.
    restoreDefaultHandlers();
    // Blocked while the handler runs; delivered with the default action when it returns.
    ::raise(signalNumber);
}

QString demangled(const char *name)
{
    int status = 0;
    // The demangler allocates its result with malloc(), so it is released with free(). If it
    // fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     &std::free);
    return QString::fromLatin1(status == 0 && text ? text.get() : name);
}

void handleOnMain(const QVariantMap &record)
{
    // The app's observer logs the crash, saves its state and empties the answer cache.
    NotificationCenter::defaultCenter()->post(CrashCapture::QZNotiAppUncaughtException, nullptr,
                                              {{QStringLiteral("exception"), record}});
}

[[noreturn]] void HandleException()
{
    if (g_crashCount.fetch_add(1) + 1 <= CrashCapture::kMaxHandledCrashes) {
        QString name = QStringLiteral("unknown exception");
        QString reason;
        // The type is known for any C++ exception, even a thrown int that has no what() text.
        if (const std::type_info *type = abi::__cxa_current_exception_type())
            name = demangled(type->name());
        // Rethrowing is the way to reach the exception object here; it is caught at once, and the
        // reason stays empty for types not derived from std::exception.
        try {
            if (auto current = std::current_exception())
                std::rethrow_exception(current);
        } catch (const std::exception &exception) {
            reason = QString::fromUtf8(exception.what());
        } catch (...) {
        }
        // The backtrace is taken here, before the switch to the main thread, so it shows the
        // thread that failed.
        const QVariantMap record = CrashCapture::makeRecord(
            name, reason, {{CrashCapture::kAddressesKey, CrashCapture::backtrace()}});
        if (QCoreApplication::instance()) {
            // The main thread must call directly: posting to itself and then waiting would only
            // run into the timeout.
            if (Dispatch::isMainThread()) {
                handleOnMain(record);
            } else {
                // Wait for the main thread, but not forever: it may be the one stuck.
                auto done = std::make_shared<QSemaphore>();
                // The task shares ownership of the semaphore, because it may still run and release
                // it after the wait of two seconds has given up.
                Dispatch::postToMain([record, done] {
                    handleOnMain(record);
                    done->release();
                });
                done->tryAcquire(1, 2000);
            }
        }
    }
    restoreDefaultHandlers();
    std::abort();
}

} // namespace

namespace CrashCapture {

void InstallUncaughtExceptionHandler()
{
    // exchange() makes the check and the mark one step, so only the first call installs anything.
    if (g_installed.exchange(true))
        return;
    refreshUtcOffset();
    // The first backtrace loads the unwinder; do it now, not inside a signal handler.
    void *warmUp[4];
    ::backtrace(warmUp, 4);

    // A thread whose stack has overflowed has no room for a handler. SA_ONSTACK below switches to
    // this alternate stack, which belongs to one thread, while the handlers serve the whole
    // process.
    SignalStack::ensureForCurrentThread();

    std::set_terminate(HandleException);
    struct sigaction action{};
    action.sa_handler = SignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
}

void setLogFilePath(const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    publish([&bytes](SignalText &text) { copyInto(text.logPath, sizeof(text.logPath), bytes); });
    refreshUtcOffset();
}

void setUser(const QString &tenantCode, const QString &userName)
{
    // Both values are filled in at one pass, so a "%2" inside the tenant code stays plain text.
    const QByteArray bytes = QStringLiteral("[CRASH][%1-%2]").arg(tenantCode, userName).toUtf8();
    publish([&bytes](SignalText &text) { copyInto(text.prefix, sizeof(text.prefix), bytes); });
}

QStringList backtrace()
{
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    QStringList lines;
    char **symbols = ::backtrace_symbols(frames, count);
    if (!symbols)
        return lines;
    // Takes indexes 4 to 8: a stack of six frames gives two lines, and one of four or fewer gives
    // none.
    for (int i = kFirstFrame; i < count && i < kFirstFrame + kFrameCount; ++i)
        lines.append(QString::fromLocal8Bit(symbols[i]));
    // The strings lie in the same block as the array, so one free() releases them all.
    std::free(symbols);
    return lines;
}

QVariantMap makeRecord(const QString &name, const QString &reason, const QVariantMap &userInfo)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("reason"), reason}, {QStringLiteral("userInfo"), userInfo}};
}

QString exceptionDescription(const QVariantMap &record)
{
    QStringList info;
    const QVariantMap userInfo = record.value(QStringLiteral("userInfo")).toMap();
    // Entries come out in key order. A list is set in parentheses with one item per line, and
    // other values are written as their text.
    for (auto it = userInfo.cbegin(); it != userInfo.cend(); ++it) {
        const QVariant value = it.value();
        const QString text = value.metaType().id() == QMetaType::QStringList || value.metaType().id() == QMetaType::QVariantList
                                 ? QStringLiteral("(\n%1\n)").arg(value.toStringList().join(QStringLiteral(",\n")))
                                 : value.toString();
        info.append(QStringLiteral("%1 = %2").arg(it.key(), text));
    }
    return QStringLiteral("[name:%1], [reason:%2], [userInfo:{%3}]")
        .arg(record.value(QStringLiteral("name")).toString(), record.value(QStringLiteral("reason")).toString(),
             info.join(QStringLiteral("; ")));
}

// Includes crashes beyond the limit of ten, which are counted but not recorded.
int handledCrashCount()
{
    return g_crashCount.load();
}

} // namespace CrashCapture
