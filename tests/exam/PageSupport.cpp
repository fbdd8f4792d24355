/*
 * Lets a test work a web page as a user does and read back what it shows. Questions go through
 * runScript, which turns the engine's later answer into a return value, and waitForScript repeats
 * one until it is true; the waits for a screen, a text or the focus are built on that. Scripts
 * that look for buttons or questions are wrapped with shared helper functions, and literal carries
 * values into them. Mouse and key events go through Qt to the widget that takes the page's input,
 * so a test has to wait for their effect.
 */
#include "PageSupport.h"

#include "common/TestSupport.h"
#include "platform/controllers/AlertView.h"
#include "platform/web/WebView.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

namespace ExamPage {

namespace {

// Helpers every driving script starts with: what is shown, a control's name, the buttons a
// user can reach (only a modal dialog's while one is open) and the page's questions.
const QString kPrelude = QStringLiteral(R"JS(
const shown = (node) => !!(node.offsetWidth || node.offsetHeight || node.getClientRects().length);
const nameOf = (node) => (node.getAttribute('aria-label') || node.textContent || '').trim();
const reachable = () => {
  const open = document.querySelector('dialog[open]');
  return Array.from((open || document).querySelectorAll('button')).filter(shown);
};
const question = (n) => document.querySelector('fieldset.kit-question[data-number="' + n + '"]');
)JS");

// What has the focus, as focused() names it.
const QString kFocused = QStringLiteral(R"JS((() => {
const node = document.activeElement;
if (!node || node === document.body) return '';
const parts = [node.tagName];
if (node.tagName === 'INPUT') {
  parts.push(node.type);
  if (node.type === 'radio' || node.type === 'checkbox') parts.push(node.value);
} else if (node.tagName !== 'TEXTAREA') {
  parts.push((node.getAttribute('aria-label') || node.innerText || '').trim().replace(/\s+/g, ' '));
}
return parts.join(' ');
})())JS");

// The body becomes the inside of a function and has to return its result. The function also keeps
// the helpers' const names local, so that the next script in the same page can declare them again.
QString wrapped(const QString &body)
{
    return QStringLiteral("(() => {") + kPrelude + body + QStringLiteral("})()");
}

} // namespace

// Gives an invalid value when there is no view or page host and when the time runs out, so a
// caller cannot tell these from a script that yields undefined.
QVariant runScript(WebView *webView, const QString &script, int timeoutMs)
{
    if (!webView || !webView->pageHost())
        return {};
    // Shared, so that an answer after the time-out has somewhere to go.
    auto result = std::make_shared<std::optional<QVariant>>();
    webView->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    // The optional says whether an answer has come, apart from what it is, so an answer that is
    // itself an invalid value also ends the wait.
    waitUntil([&] { return result->has_value(); }, timeoutMs);
    return result->value_or(QVariant());
}

bool waitForScript(WebView *webView, const QString &script, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Each try gets just the time that is left, so one script without an answer cannot stretch
        // the whole wait.
        if (runScript(webView, script, int(deadline.remainingTime())).toBool())
            return true;
        // A condition that is never true makes this a pause of 20 ms between tries.
        waitUntil([] { return false; }, 20);
    }
    return false;
}

QString literal(const QString &text)
{
    // The text is put in an array because a JSON document takes an array or an object, and the
    // array's brackets are then cut off. The letter a gives ["a"], which is 5 bytes, and mid(1, 3)
    // leaves "a" with its quotes, ready to stand in a script.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString literal(const QVariant &value)
{
    // The same for numbers, lists and maps; an invalid value becomes null.
    const QByteArray json = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

bool waitForKitPage(WebView *webView)
{
    return waitForScript(webView, QStringLiteral("typeof LumoraKit !== 'undefined' && LumoraKit.page.started === true"));
}

bool waitForScreen(WebView *webView, const QString &screen, int timeoutMs)
{
    return waitForScript(webView, QStringLiteral("!!document.body && document.body.dataset.screen === %1").arg(literal(screen)),
                         timeoutMs);
}

QString screenOf(WebView *webView)
{
    return runScript(webView, QStringLiteral("document.body ? (document.body.dataset.screen || '') : ''")).toString();
}

bool press(WebView *webView, const QString &name)
{
    // The name has to match exactly, and while a dialog is open only its buttons are searched. The
    // click is made by the page itself, so the button's position and the focus play no part; click
    // below goes by way of the mouse.
    return runScript(webView, wrapped(QStringLiteral("const button = reachable().find((b) => nameOf(b) === %1);"
                                                     "if (!button) return false; button.click(); return true;")
                                          .arg(literal(name))))
        .toBool();
}

bool hasButton(WebView *webView, const QString &name)
{
    return runScript(webView, wrapped(QStringLiteral("return reachable().some((b) => nameOf(b) === %1);").arg(literal(name))))
        .toBool();
}

QStringList buttonNames(WebView *webView)
{
    return runScript(webView, wrapped(QStringLiteral("return reachable().map(nameOf);"))).toStringList();
}

QString shownText(WebView *webView)
{
    return runScript(webView, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

bool waitForText(WebView *webView, const QString &text, int timeoutMs)
{
    return waitForScript(webView, QStringLiteral("!!document.body && document.body.innerText.includes(%1)").arg(literal(text)),
                         timeoutMs);
}

QString dialogText(WebView *webView)
{
    return runScript(webView, QStringLiteral("(() => { const d = document.querySelector('dialog[open]');"
                                             "return d ? d.innerText : ''; })()"))
        .toString();
}

bool answer(WebView *webView, int number, const QVariant &value)
{
    // For kinds up to 3 the value lists the wanted options: with AC, and B ticked before, the
    // labels of A, B and C are clicked and B goes off. An unwanted radio button is left alone,
    // since choosing another one clears it. Other kinds fill their fields by position, and fields
    // without a text are emptied. The input event is sent by hand because setting a value from
    // script raises none. False means that the question is not in the page.
    return runScript(webView, wrapped(QStringLiteral(R"JS(
const q = question(%1);
const value = %2;
if (!q) return false;
const kind = Number(q.dataset.kind);
if (kind <= 3) {
  for (const input of q.querySelectorAll('input')) {
    const want = String(value).includes(input.value);
    if (input.checked !== want && (want || input.type === 'checkbox'))
      q.querySelector('label[for="' + input.id + '"]').click();
  }
  return true;
}
const fields = Array.from(q.querySelectorAll('input, textarea'));
const texts = Array.isArray(value) ? value : [value];
fields.forEach((field, i) => {
  field.focus();
  field.value = texts[i] === undefined ? '' : String(texts[i]);
  field.dispatchEvent(new Event('input', {bubbles: true}));
});
return true;
)JS")
                                          .arg(number)
                                          .arg(literal(value))))
        .toBool();
}

QVariant answerShown(WebView *webView, int number)
{
    // Reads back in the form that answer takes: the checked options joined in page order, such as
    // AC, a list of texts for kind 4, and otherwise the first field's text. The result is null
    // when the question is not in the page.
    return runScript(webView, wrapped(QStringLiteral(R"JS(
const q = question(%1);
if (!q) return null;
const kind = Number(q.dataset.kind);
if (kind <= 3)
  return Array.from(q.querySelectorAll('input')).filter((i) => i.checked).map((i) => i.value).join('');
const fields = Array.from(q.querySelectorAll('input, textarea')).map((f) => f.value);
return kind === 4 ? fields : fields[0];
)JS")
                                          .arg(number)));
}

int shownQuestion(WebView *webView)
{
    // Gives 0 when no question is visible and also when several are, so a number means exactly
    // one.
    return runScript(webView, wrapped(QStringLiteral(
                                  "const visible = Array.from(document.querySelectorAll('fieldset.kit-question')).filter(shown);"
                                  "return visible.length === 1 ? Number(visible[0].dataset.number) : 0;")))
        .toInt();
}

namespace {

// The middle of the shown button, in the page widget's pixels.
std::optional<QPoint> middleOf(WebView *webView, const QString &name)
{
    QWidget *view = webView ? webView->pageWidget() : nullptr;
    if (!view)
        return std::nullopt;
    // Scrolls before measuring, because the rectangle is relative to the visible part of the page
    // and changes with the scrolling.
    const QVariantMap box = runScript(webView, wrapped(QStringLiteral(
        "const button = reachable().find((b) => nameOf(b) === %1);"
        "if (!button) return null;"
        "button.scrollIntoView({block: 'nearest'});"
        "const r = button.getBoundingClientRect();"
        "return {x: r.left + r.width / 2, y: r.top + r.height / 2, width: window.innerWidth};").arg(literal(name))))
                                .toMap();
    if (box.isEmpty())
        return std::nullopt;
    QWidget *target = view->focusProxy() ? view->focusProxy() : view;
    // Turns page pixels into widget pixels: with a widget 800 wide and a page 400 wide the scale
    // is 2, and x = 100 becomes 200. A missing or zero width falls back to 1 and avoids a division
    // by zero.
    const double scale = box.value(QStringLiteral("width")).toDouble() > 0
                             ? target->width() / box.value(QStringLiteral("width")).toDouble()
                             : 1.0;
    return QPoint(qRound(box.value(QStringLiteral("x")).toDouble() * scale),
                  qRound(box.value(QStringLiteral("y")).toDouble() * scale));
}

QWidget *mouseTarget(WebView *webView)
{
    // Needs a view with a page widget; the callers make sure of it by going on only after middleOf
    // has found a point.
    QWidget *view = webView->pageWidget();
    return view->focusProxy() ? view->focusProxy() : view;
}

} // namespace

bool click(WebView *webView, const QString &name)
{
    const std::optional<QPoint> at = middleOf(webView, name);
    if (!at)
        return false;
    // A real mouse event at that point, so whatever lies on top there receives it, which need not
    // be the button.
    QTest::mouseClick(mouseTarget(webView), Qt::LeftButton, Qt::NoModifier, *at);
    return true;
}

bool doubleClick(WebView *webView, const QString &name)
{
    // Measured once for both presses, so the second lands on the same spot even if the first makes
    // the page move the button.
    const std::optional<QPoint> at = middleOf(webView, name);
    if (!at)
        return false;
    // Two presses in quick succession, as the mouse sends a double click: the engine counts
    // the second as the double one.
    QWidget *target = mouseTarget(webView);
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, *at);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, *at);
    }
    return true;
}

void focusPage(WebView *webView)
{
    QWidget *view = webView ? webView->pageWidget() : nullptr;
    if (!view)
        return;
    // Where the page widget names a focus proxy, that widget takes the input in its place, so the
    // focus has to go there.
    QWidget *target = view->focusProxy() ? view->focusProxy() : view;
    target->setFocus(Qt::OtherFocusReason);
}

void key(WebView *webView, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *view = webView ? webView->pageWidget() : nullptr;
    if (!view)
        return;
    QTest::keyClick(view->focusProxy() ? view->focusProxy() : view, Qt::Key(key), modifiers);
}

QString focused(WebView *webView)
{
    return runScript(webView, kFocused).toString();
}

bool waitForFocus(WebView *webView, const QString &prefix, int timeoutMs)
{
    // kFocused is an expression that always yields a string, empty when nothing has the focus, so
    // a method call can be appended to it.
    return waitForScript(webView, kFocused + QStringLiteral(".startsWith(%1)").arg(literal(prefix)), timeoutMs);
}

std::optional<QString> tabOnce(WebView *webView, bool backwards)
{
    // Moves are told by name: two neighbours with the same tag and name look like no move, and the
    // result is then empty after 3 seconds.
    const QString before = focused(webView);
    key(webView, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    // The key reaches the page on its own way: wait until the focus has moved.
    if (!waitForScript(webView, kFocused + QStringLiteral(" !== %1").arg(literal(before)), 3000))
        return std::nullopt;
    return focused(webView);
}

bool tabTo(WebView *webView, const QString &prefix, bool backwards, int limit)
{
    // Takes a step before it compares, so a control that already has the focus is found only when
    // Tab comes round to it again. The limit ends a search for a name that is not there.
    for (int i = 0; i < limit; ++i) {
        const std::optional<QString> now = tabOnce(webView, backwards);
        if (!now)
            return false;
        if (now->startsWith(prefix))
            return true;
    }
    return false;
}

void closeAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
}

} // namespace ExamPage
