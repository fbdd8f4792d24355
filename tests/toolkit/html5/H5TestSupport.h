#pragma once

#include "platform/VXProgressHUD.h"
#include "platform/web/ScriptBridge.h"
#include "toolkit/html5/HtmlBaseController.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>

class WebView;

namespace H5Test {

// A bridge with no page behind it: it writes down the calls into the page, and a test plays
// the page by handing it messages (receive).
class FakeBridge final : public ScriptBridge
{
    Q_OBJECT

public:
    struct Call
    {
        QString name;
        QVariant data;
    };

    using ScriptBridge::ScriptBridge;
    void callHandler(const QString &name, const QVariant &data, ResponseCallback) override
    {
        calls.append({name, data});
    }
    // The answers a message gets at once.
    QVariantList answersTo(const QString &name, const QVariant &data = {})
    {
        QVariantList answers;
        receive(name, data, [&answers](const QVariant &answer) { answers.append(answer); });
        return answers;
    }

    QList<Call> calls;
};

// A page host on the fake bridge that loads nothing but counts the loads.
class FakeHost : public HtmlBaseController
{
    Q_OBJECT

public:
    std::optional<QVariantMap> param;
    int pageLoads = 0;

    std::optional<QVariantMap> h5Param() override { return param; }
    void loadExamplePage(WebView *) override { ++pageLoads; }
    FakeBridge *fake() const { return qobject_cast<FakeBridge *>(bridge()); }

protected:
    ScriptBridge *makeBridge(WebView *webView) override
    {
        return new FakeBridge(defaultHandler(), webView);
    }
};

// Writes down every message box.
class RecordingBackend final : public VXProgressHUD::Backend
{
public:
    void show(const QString &status) override { calls << QStringLiteral("busy ") + status; }
    void showSuccessWithStatus(const QString &status) override { calls << QStringLiteral("success ") + status; }
    void showErrorWithStatus(const QString &status) override { calls << QStringLiteral("error ") + status; }
    void showImage(const Image &, const QString &status) override { calls << QStringLiteral("image ") + status; }
    void dismiss() override {}

    QStringList calls;
};

// Installs a recording backend and the app's 60 s throttle for the life of the object.
struct BoxRecorder
{
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    BoxRecorder();
    ~BoxRecorder();
};

// The value of a script in the page (an invalid QVariant after `timeoutMs`).
QVariant runScript(WebView *webView, const QString &script, int timeoutMs = 10000);
// Runs the script in the page until it answers true.
bool waitForScript(WebView *webView, const QString &script, int timeoutMs = 15000);

// Closes every alert on screen.
void closeAlerts();

} // namespace H5Test
