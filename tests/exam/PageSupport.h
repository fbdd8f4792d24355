#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

#include <optional>

class WebView;

// Reading and driving a page of the bundle from a test, through what it shows: its buttons by
// the names a screen reader reads, its questions' form controls, its text.
namespace ExamPage {

// The value of a script in the page (an invalid QVariant after `timeoutMs`).
QVariant runScript(WebView *webView, const QString &script, int timeoutMs = 10000);
// Runs the script in the page until it answers true.
bool waitForScript(WebView *webView, const QString &script, int timeoutMs = 20000);
// A text as a script literal.
QString literal(const QString &text);
// A value as a script literal (JSON).
QString literal(const QVariant &value);

// Until a page of the kit has started: it has its start data, or began without any.
bool waitForKitPage(WebView *webView);
// Until the kit page shows the screen (its body's data-screen), e.g. "instructions".
bool waitForScreen(WebView *webView, const QString &screen, int timeoutMs = 20000);
// The screen the kit page shows.
QString screenOf(WebView *webView);

// Presses the shown button with this name (its label for screen readers, else its text); only
// the buttons of an open dialog count while one is open. False when there is none.
bool press(WebView *webView, const QString &name);
// Whether a shown button has this name (within an open dialog while one is open).
bool hasButton(WebView *webView, const QString &name);
// The names of the shown buttons, in page order.
QStringList buttonNames(WebView *webView);
// The page's shown text, as a reader sees it.
QString shownText(WebView *webView);
// Until the page shows the text.
bool waitForText(WebView *webView, const QString &text, int timeoutMs = 20000);
// The text of the open dialog, or nothing when none is open.
QString dialogText(WebView *webView);

// Answers the question numbered `number` (the page's questions in order, from 1): letters for
// choices ("A", "AC"), a list of texts for blanks, a text for a short answer. The choices are
// clicked through their labels, the texts typed as input events.
bool answer(WebView *webView, int number, const QVariant &value);
// What the question's controls hold: letters, a list of texts, or a text.
QVariant answerShown(WebView *webView, int number);
// The number of the question shown alone (the attempt's current one), 0 for none.
int shownQuestion(WebView *webView);

// A click (or a double click) of the pointer on the middle of the shown button with this name,
// sent to the page as the mouse sends it. False when there is none.
bool click(WebView *webView, const QString &name);
bool doubleClick(WebView *webView, const QString &name);

// Gives the page the keyboard focus, as a click into it would.
void focusPage(WebView *webView);
// A key pressed and released on the page, as the keyboard sends it.
void key(WebView *webView, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// What has the page's focus: "BUTTON 下一题", "INPUT radio B", "INPUT text", "TEXTAREA",
// "LEGEND 第2题 …", "H1 考试结果"…
QString focused(WebView *webView);
// Until what has the focus starts with `prefix`.
bool waitForFocus(WebView *webView, const QString &prefix, int timeoutMs = 5000);

// Presses Tab (Shift+Tab when `backwards`) once and waits until the focus has moved: what has
// it then, or nothing when it did not move.
std::optional<QString> tabOnce(WebView *webView, bool backwards = false);

// Presses Tab (Shift+Tab when `backwards`) until what has the focus starts with `prefix`;
// false when it is not reached within `limit` presses.
bool tabTo(WebView *webView, const QString &prefix, bool backwards = false, int limit = 40);

// Closes every alert on screen.
void closeAlerts();

} // namespace ExamPage
