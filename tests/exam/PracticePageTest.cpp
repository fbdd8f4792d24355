/*
 * Opens practice screens with prepared questions, answers them in the web page as a learner would,
 * and checks the page, the host's callbacks and the requests the test server received.
 * `openPractice` gives the host its data, puts it on screen and waits for the page to start; the
 * tests then work through the ExamPage helpers. What the learner sees is read back by scripts.
 * Submissions and the finish reach C++ through `submitted` and `delegate.finished`, which can
 * arrive after the page has changed, so the tests wait for them before counting.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "exam/screens/PractiseController.h"
#include "platform/AppPaths.h"
#include "platform/web/WebView.h"
#include "player/screens/PractiseControllerDelegate.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace ExamPage;

// The exam page as a practice: the questions handed over with their answers, scored on the page.
namespace {

// Counts only finishes. A cancel leaves no trace here, so a test waiting for `finished` times out
// if the screen cancels instead.
class RecordingDelegate final : public QObject, public PractiseControllerDelegate
{
public:
    int finished = 0;
    void practiseControllerDidFinish(PractiseController *) override { ++finished; }
    void practiseControllerDidCancel(PractiseController *) override {}
};

// Builds one question record as the page reads it. The shape of `answer` follows the type: letters
// for choices and judgements ("A", "AC"), a list with one text per blank, a plain text for a short
// answer.
QVariantMap question(const QString &id, int type, const QString &content, const QVariant &answer,
                     const QVariantList &options = {}, const QVariantMap &more = {})
{
    QVariantMap record{{QStringLiteral("exercise_id"), id},
                       {QStringLiteral("exercise_type"), type},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("answer"), answer},
                       {QStringLiteral("analysis"), QStringLiteral("解析") + id}};
    // A question without choices gets no `options` key at all; for the judgement p3 the page then
    // supplies its own two choices.
    if (!options.isEmpty())
        record.insert(QStringLiteral("options"), options);
    // Inserted last, because `insert` replaces an existing key: an `analysis` given in `more`
    // takes the place of the default one built from the id.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

QVariantMap option(const QString &content, const QVariantList &imgs = {})
{
    return {{QStringLiteral("content"), content}, {QStringLiteral("imgs"), imgs}};
}

QVariantMap picture(const QString &url)
{
    // The name is what follows the last slash, so ".../practice/p1.png" gives "p1.png"; an address
    // without a slash is taken whole.
    return {{QStringLiteral("file_url"), url}, {QStringLiteral("file_name"), url.section(QLatin1Char('/'), -1)}};
}

// Both counters belong to the fixture, not to a host, so they add up over all the hosts one test
// opens.
class PracticePage : public PageTest
{
protected:
    // A missing list and an empty one are different inputs, hence the optionals. With neither a
    // list nor a node the page ends up on its empty screen; with a node alone it loads that node's
    // practice.
    PractiseController *openPractice(const std::optional<QVariantList> &exercises,
                                     const std::optional<QVariantMap> &images = std::nullopt, const QString &node = {})
    {
        auto *host = new PractiseController;
        host->setExercise_list(exercises);
        host->setUrlAndFilePathMapp(images);
        host->setNodeId(node);
        host->setDelegate(&delegate);
        host->setOnSubmit([this] { ++submitted; });
        open(host);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method must return the host. After a timeout the caller's own `waitForScreen` ends the
        // test.
        EXPECT_TRUE(waitForKitPage(host->webView()));
        return host;
    }

    RecordingDelegate delegate;
    int submitted = 0;
};

} // namespace

// Two rounds on one page: the first with a wrong and an open answer, to see the warning and the
// marking, the second fully answered, to see that a restart clears the form and that each
// submission is reported once.
TEST_F(PracticePage, IsScoredOnThePageOncePerSubmission)
{
    // The pictures' remote addresses, on the test's back end: one is served, the other comes
    // from the host's map of downloaded files.
    const QString kRemote = server().baseUrl(QStringLiteral("training")).toString() + QStringLiteral("files/practice/");
    server().route(QStringLiteral("training"), "GET", QStringLiteral("files/practice/p1_a.png"), [](const DevRequest &) {
        QImage served(6, 4, QImage::Format_RGB32);
        served.fill(Qt::darkBlue);
        QByteArray png;
        // The image is encoded in memory. A buffer has no file suffix to tell the format from, so
        // `save` has to be given "PNG".
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        served.save(&buffer, "PNG");
        return DevResponse::text(png, 200, "image/png");
    }, false);
    // One question of each type. In p4 a bar separates the accepted texts of a blank, so 客户 and 顾客
    // both fit the first one; each round uses a different one of them.
    const QVariantList exercises{
        question(QStringLiteral("p1"), 1, QStringLiteral("先做什么？\n第二行"), QStringLiteral("A"),
                 {option(QStringLiteral("倾听"), {picture(kRemote + QStringLiteral("p1_a.png"))}), option(QStringLiteral("表达"))},
                 {{QStringLiteral("imgs"), QVariantList{picture(kRemote + QStringLiteral("p1.png"))}}}),
        question(QStringLiteral("p2"), 2, QStringLiteral("哪些是好习惯？"), QStringLiteral("AC"),
                 {option(QStringLiteral("微笑")), option(QStringLiteral("打断")), option(QStringLiteral("复述"))}),
        question(QStringLiteral("p3"), 3, QStringLiteral("客户永远是对的。"), QStringLiteral("B")),
        question(QStringLiteral("p4"), 4, QStringLiteral("服务的对象是____，目标是____。"),
                 QVariantList{QStringLiteral("客户|顾客"), QStringLiteral("满意")}, {}, {{QStringLiteral("blank_count"), 2}}),
        question(QStringLiteral("p5"), 5, QStringLiteral("说说你的做法。"), QStringLiteral("先倾听再回应")),
    };
    // The in-video practice's pictures come from the downloaded files, kept in the documents
    // folder under any name.
    const QString files = AppPaths::documentsFile(QStringLiteral("unzip_res/本地 图片"));
    // `QImage::save` does not create folders, so the path has to exist first.
    ASSERT_TRUE(QDir().mkpath(files));
    // The space, the Chinese characters and the # are deliberate. In a URL a bare # starts the
    // fragment, so an address built without escaping would stop at "p1" and the picture would not
    // load.
    const QString local = QDir(files).filePath(QStringLiteral("p1#1.png"));
    QImage drawn(4, 3, QImage::Format_RGB32);
    drawn.fill(Qt::darkGreen);
    ASSERT_TRUE(drawn.save(local));
    // Only the question's picture is mapped. The option's picture p1_a.png is absent here, so it
    // has to keep its remote address.
    const QVariantMap images{{kRemote + QStringLiteral("p1.png"), local}};
    PractiseController *host = openPractice(exercises, images);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));

    // Real form controls: a group per question named by its legend, labelled choices and
    // blanks; the judgement offers 正确 / 错误; the mapped picture is the local file.
    const QVariantMap form = runScript(page, QStringLiteral(R"JS((() => {
      const groups = Array.from(document.querySelectorAll('fieldset.kit-question'));
      const labels = (g) => Array.from(g.querySelectorAll('label')).map((l) => l.innerText.trim());
      return {
        groups: groups.length,
        legend: groups[0].querySelector('legend').innerText,
        legendName: groups[0].querySelector('legend').getAttribute('aria-label'),
        single: labels(groups[0]), radios: groups[0].querySelectorAll('input[type=radio]').length,
        multiple: groups[1].querySelectorAll('input[type=checkbox]').length,
        judgement: labels(groups[2]),
        blanks: labels(groups[3]), blankInputs: groups[3].querySelectorAll('input[type=text]').length,
        area: labels(groups[4]), areas: groups[4].querySelectorAll('textarea').length,
        pictures: Array.from(document.images).map((i) => i.getAttribute('src')),
      };
    })())JS")).toMap();
    EXPECT_EQ(form.value(QStringLiteral("groups")).toInt(), 5);
    EXPECT_TRUE(form.value(QStringLiteral("legend")).toString().contains(QStringLiteral("先做什么？\n第二行")));
    // The legend takes the focus to be read whole: it is named by what it says.
    EXPECT_TRUE(form.value(QStringLiteral("legendName")).toString().contains(QStringLiteral("先做什么？ 第二行")));
    EXPECT_EQ(form.value(QStringLiteral("single")).toStringList(), (QStringList{QStringLiteral("A. 倾听"), QStringLiteral("B. 表达")}));
    EXPECT_EQ(form.value(QStringLiteral("radios")).toInt(), 2);
    EXPECT_EQ(form.value(QStringLiteral("multiple")).toInt(), 3);
    EXPECT_EQ(form.value(QStringLiteral("judgement")).toStringList(), (QStringList{QStringLiteral("A. 正确"), QStringLiteral("B. 错误")}));
    EXPECT_EQ(form.value(QStringLiteral("blanks")).toStringList(), (QStringList{QStringLiteral("第1空"), QStringLiteral("第2空")}));
    EXPECT_EQ(form.value(QStringLiteral("blankInputs")).toInt(), 2);
    EXPECT_EQ(form.value(QStringLiteral("area")).toStringList(), QStringList{QStringLiteral("作答")});
    const QStringList pictures = form.value(QStringLiteral("pictures")).toStringList();
    // Document order puts the question's picture before its option's. The size check also guards
    // the two index accesses that follow.
    ASSERT_EQ(pictures.size(), 2);
    // The address is decoded back to a path before comparing, so the test does not depend on how
    // the page's address was escaped.
    EXPECT_EQ(QUrl(pictures[0]).toLocalFile(), local);
    EXPECT_EQ(pictures[1], kRemote + QStringLiteral("p1_a.png"));
    // `naturalWidth` is 0 until a picture has loaded. The local file is 4 wide and the served one
    // 6, so 4 proves that the right file was read.
    EXPECT_TRUE(waitForScript(page, QStringLiteral("document.images[0].complete && document.images[0].naturalWidth === 4")));

    // One question left open: the page asks; "继续答题" goes back to answering.
    ASSERT_TRUE(answer(page, 1, QStringLiteral("A")));
    // Wrong on purpose, since the key is AC. Question 3 is skipped as well, which makes the one
    // open question the dialog counts.
    ASSERT_TRUE(answer(page, 2, QStringLiteral("AB")));
    // The spaces around 顾客 check that blanks are trimmed before they are compared.
    ASSERT_TRUE(answer(page, 4, QVariantList{QStringLiteral(" 顾客 "), QStringLiteral("满意")}));
    ASSERT_TRUE(answer(page, 5, QStringLiteral("我会先听")));
    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('dialog[open]')")));
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("还有1题未作答，确定提交吗？")));
    // The whole list is compared: while the dialog is open, the page's own 提交 must not appear
    // among the buttons.
    EXPECT_EQ(buttonNames(page), (QStringList{QStringLiteral("继续答题"), QStringLiteral("确定提交")}));
    ASSERT_TRUE(press(page, QStringLiteral("继续答题")));
    EXPECT_EQ(dialogText(page), QString());
    EXPECT_EQ(screenOf(page), QStringLiteral("practice"));
    EXPECT_EQ(answerShown(page, 2).toString(), QStringLiteral("AB")) << "the answers stay";

    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('dialog[open]')")));
    ASSERT_TRUE(press(page, QStringLiteral("确定提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));
    const QString shown = shownText(page);
    // Questions 1 and 4 are right. Question 2 has AB for AC, 3 is open, and 5 is not marked but
    // still counts in the total of five.
    EXPECT_TRUE(shown.contains(QStringLiteral("答对2题，共5题"))) << shown.toStdString();
    const QVariantList results = runScript(page, QStringLiteral(
        "Array.from(document.querySelectorAll('.kit-question-result')).map((r) => r.innerText)")).toList();
    ASSERT_EQ(results.size(), 5);
    EXPECT_TRUE(results[0].toString().contains(QStringLiteral("回答正确")));
    EXPECT_TRUE(results[0].toString().contains(QStringLiteral("解析p1")));
    EXPECT_TRUE(results[1].toString().contains(QStringLiteral("回答错误")));
    EXPECT_TRUE(results[1].toString().contains(QStringLiteral("正确答案：AC")));
    EXPECT_TRUE(results[1].toString().contains(QStringLiteral("你的答案：AB")));
    EXPECT_TRUE(results[2].toString().contains(QStringLiteral("你的答案：未作答")));
    EXPECT_TRUE(results[3].toString().contains(QStringLiteral("回答正确"))) << "blanks trimmed, an alternative taken";
    EXPECT_TRUE(results[4].toString().contains(QStringLiteral("参考答案：先倾听再回应")));
    // 回答 is part of both 回答正确 and 回答错误, so its absence rules out either mark.
    EXPECT_FALSE(results[4].toString().contains(QStringLiteral("回答"))) << "a short answer is not marked";
    // A result takes the focus to be read (an exercise's answer): each is named by what it says.
    const QVariantList resultNames = runScript(page, QStringLiteral(
        "Array.from(document.querySelectorAll('.kit-question-result')).map((r) => r.getAttribute('aria-label'))")).toList();
    ASSERT_EQ(resultNames.size(), 5);
    EXPECT_TRUE(resultNames[1].toString().contains(QStringLiteral("回答错误 正确答案：AC"))) << resultNames[1].toString().toStdString();
    // Two different locks are checked because HTML's read-only state has no effect on radio
    // buttons and checkboxes; those have to be disabled, while text fields can stay readable and
    // focusable.
    EXPECT_TRUE(runScript(page, QStringLiteral("Array.from(document.querySelectorAll('fieldset input[type=radio], fieldset input[type=checkbox]')).every((i) => i.disabled)"
                                               " && Array.from(document.querySelectorAll('fieldset input[type=text], fieldset textarea')).every((i) => i.readOnly)"))
                    .toBool());
    ASSERT_TRUE(waitUntil([&] { return submitted == 1; }));

    // Again, all right this time: a second submission is a second reading.
    ASSERT_TRUE(press(page, QStringLiteral("重新练习")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));
    EXPECT_EQ(answerShown(page, 1).toString(), QString()) << "a fresh start";
    // The restart moves the focus to a question's legend, so a keyboard or screen reader user
    // starts at the questions again.
    EXPECT_EQ(runScript(page, QStringLiteral("document.activeElement.tagName")).toString(), QStringLiteral("LEGEND"));
    ASSERT_TRUE(answer(page, 1, QStringLiteral("A")));
    // The letters come in the other order than in the key AC; the order of choosing must not
    // matter.
    ASSERT_TRUE(answer(page, 2, QStringLiteral("CA")));
    ASSERT_TRUE(answer(page, 3, QStringLiteral("B")));
    ASSERT_TRUE(answer(page, 4, QVariantList{QStringLiteral("客户"), QStringLiteral("满意")}));
    ASSERT_TRUE(answer(page, 5, QStringLiteral("先倾听")));
    // With nothing left open no dialog appears, and the result follows the press directly.
    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));
    // Four is the best score possible here, because the short answer is not marked.
    EXPECT_TRUE(waitForText(page, QStringLiteral("答对4题，共5题")));
    ASSERT_TRUE(waitUntil([&] { return submitted == 2; }));

    ASSERT_TRUE(press(page, QStringLiteral("完成")));
    ASSERT_TRUE(waitUntil([&] { return delegate.finished == 1; }));
    // Finishing must not count as another submission.
    EXPECT_EQ(submitted, 2);
}

TEST_F(PracticePage, HostileTextShowsAsTextAndNeverRuns)
{
    // Each piece of markup would set `__ran` to its own number: 1 in the question, 2 and 3 in the
    // options, 4 in the analysis, 5 and 6 in the pictures. A failing check at the end therefore
    // shows which one ran.
    const QString hostile = QStringLiteral("<img src=x onerror=\"window.__ran = 1\">");
    const QVariantList exercises{
        question(QStringLiteral("h1"), 1, hostile, QStringLiteral("A"),
                 {option(QStringLiteral("<script>window.__ran = 2</script>")), option(QStringLiteral("<b onmouseover=\"window.__ran = 3\">粗</b>"))},
                 {{QStringLiteral("analysis"), QStringLiteral("<iframe src=\"javascript:window.__ran = 4\"></iframe>")},
                  {QStringLiteral("imgs"), QVariantList{picture(QStringLiteral("javascript:window.__ran = 5")),
                                                        picture(QStringLiteral("x\" onerror=\"window.__ran = 6"))}}}),
    };
    PractiseController *host = openPractice(exercises);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));
    ASSERT_TRUE(answer(page, 1, QStringLiteral("B")));
    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    // The analysis is part of the result, so the page has to be submitted before its text can be
    // checked.
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));

    const QString text = shownText(page);
    EXPECT_TRUE(text.contains(hostile)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("B. <b onmouseover=\"window.__ran = 3\">粗</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<iframe src=\"javascript:window.__ran = 4\"></iframe>")));
    // Nothing of the data became an element: no picture, frame, bold text or script of its own.
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('main img, main iframe, main b, main script').length")).toInt(), 0);
    // The page has three script elements of its own; one more would mean that an option's text had
    // been parsed as markup.
    EXPECT_EQ(runScript(page, QStringLiteral("document.scripts.length")).toInt(), 3);
    // `String` turns undefined into a text. An invalid QVariant would not do, since `runScript`
    // also gives one after a timeout.
    EXPECT_EQ(runScript(page, QStringLiteral("String(window.__ran)")).toString(), QStringLiteral("undefined"));

    // The page reaches the services through the bridge alone: a request of its own is refused
    // before it leaves.
    const QString echo = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("h5/echo"))).toString();
    // The request settles later, so the script answers true at once and leaves the outcome in
    // `__fetched` for the next one to poll.
    runScript(page, QStringLiteral("fetch(%1).then(function () { window.__fetched = 'sent'; }, "
                                   "function () { window.__fetched = 'refused'; }); true").arg(literal(echo)));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("window.__fetched !== undefined")));
    EXPECT_EQ(runScript(page, QStringLiteral("window.__fetched")).toString(), QStringLiteral("refused"));
    // The refusal alone is not enough: a browser can also reject a request whose answer it may not
    // hand over, after sending it. The server's count shows that nothing arrived.
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("h5/echo")), 0);
}

TEST_F(PracticePage, WithoutQuestionsItSaysSoAndANodeBringsItsOwn)
{
    // No list and an empty list must end on the same screen.
    for (const std::optional<QVariantList> &exercises : {std::optional<QVariantList>(), std::optional<QVariantList>(QVariantList())}) {
        PractiseController *host = openPractice(exercises);
        ASSERT_TRUE(waitForScreen(host->webView(), QStringLiteral("empty")));
        EXPECT_TRUE(shownText(host->webView()).contains(QStringLiteral("暂无练习题")));
        ASSERT_TRUE(press(host->webView(), QStringLiteral("完成")));
        ASSERT_TRUE(waitUntil([&] { return delegate.finished == 1; }));
        // Set back so that the next round waits for its own finish instead of seeing this one.
        delegate.finished = 0;
        closeTop();
    }
    EXPECT_EQ(submitted, 0);

    // Only the courseware named: its practice comes from the service, answers included.
    PractiseController *host = openPractice(std::nullopt, std::nullopt, QStringLiteral("10101"));
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));
    // The node id handed to the host has to arrive in the request to the service.
    EXPECT_EQ(lastQuery(QStringLiteral("chapter/node/getNodeResource")).queryItemValue(QStringLiteral("node_id")), QStringLiteral("10101"));
    const int count = runScript(page, QStringLiteral("document.querySelectorAll('fieldset.kit-question').length")).toInt();
    // The number of questions is the service's, so it is read from the page. It must not be zero,
    // or the score below would prove nothing.
    ASSERT_GT(count, 0);
    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    // Nothing was answered, so the first press opened the dialog, and this one confirms it.
    ASSERT_TRUE(press(page, QStringLiteral("确定提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("答对0题，共%1题").arg(count)));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("正确答案："))) << "the service's practice carries its answers";
    ASSERT_TRUE(waitUntil([&] { return submitted == 1; }));
}

