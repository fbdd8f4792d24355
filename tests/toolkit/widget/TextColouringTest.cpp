/*
 * Checks three ways of restyling a label's text: topics between # signs become links, reward
 * amounts take a colour by their kind, and the first digit of a text takes a given colour. Each
 * test sets the text, calls one static method on the label and reads the attributed text back. Two
 * helpers turn that text into comparable values, one colour per position or one string per
 * coloured stretch. Positions count from 0, and the end of a stretch is exclusive.
 */
#include "platform/table/TablePrinters.h"

#include "platform/ui/Font.h"
#include "platform/ui/LinkLabel.h"
#include "toolkit/widget/LabelRawordColor.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <gtest/gtest.h>

namespace {

// The expected colours are written out here, so a changed shade in the styling code makes these
// tests fail.
const QColor blue(0, 122, 255);
const QColor experience(80, 157, 109);
const QColor coins(243, 163, 39);
const QColor passed(60, 146, 92);

// The colour at each position of the label's text; an invalid colour where none is set.
QList<QColor> coloursOf(const Label &label)
{
    QList<QColor> colours;
    const AttributedString text = label.attributedText();
    for (qsizetype i = 0; i < text.length(); ++i)
        colours.append(text.attributesAt(i).foregroundColor.value_or(QColor()));
    return colours;
}

// The coloured stretches as "start-end:colour name" items.
QStringList colouredRuns(const Label &label)
{
    QStringList runs;
    for (const AttributedString::Run &run : label.attributedText().runs()) {
        // Stretches without a colour of their own are left out, so an untouched text gives an
        // empty list.
        if (!run.attributes.foregroundColor)
            continue;
        const QColor c = *run.attributes.foregroundColor;
        // A colour other than the three known ones appears by its hex name, which makes a mismatch
        // readable in the failure message.
        const QString name = c == experience ? QStringLiteral("experience")
            : c == coins                     ? QStringLiteral("coins")
            : c == passed                    ? QStringLiteral("passed")
                                             : c.name();
        runs.append(QStringLiteral("%1-%2:%3").arg(run.location).arg(run.location + run.length).arg(name));
    }
    return runs;
}

} // namespace

TEST(TopicLinks, TopicsBecomeBoldUpperCaseLinksWithTheirPlace)
{
    LinkLabel label(QRectF(0, 0, 300, 40));
    label.setFont(Font::systemFont(15));
    label.setText(QStringLiteral("学习#mba#和#设计#的心得"));
    LinkLabelHightLightTopic::hightLightTopicWithMaxCount(&label, 999);

    EXPECT_EQ(label.text(), QStringLiteral("学习#MBA#和#设计#的心得"));
    const QList<LinkLabel::Link> links = label.links();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].url, QStringLiteral("MBA/0"));
    // Ranges are start and length and include both # signs: #MBA# starts at 2 and has 5
    // characters, #设计# starts at 8 and has 4. The url is the upper-case topic, percent-encoded,
    // followed by its index among the topics.
    EXPECT_EQ(links[0].range, (TextRange{2, 5}));
    EXPECT_EQ(links[1].url, QStringLiteral("%E8%AE%BE%E8%AE%A1/1"));
    EXPECT_EQ(links[1].range, (TextRange{8, 4}));
    EXPECT_TRUE(label.isUserInteractionEnabled());
    // Position 3 lies inside the first topic and position 0 before it: bold applies to the topic
    // alone, and the label's size of 15 is kept.
    const AttributedString::Attributes topic = label.attributedText().attributesAt(3);
    EXPECT_EQ(topic.foregroundColor, blue);
    ASSERT_TRUE(topic.font.has_value());
    EXPECT_TRUE(topic.font->bold());
    EXPECT_EQ(Font::pointSize(*topic.font), 15);
    EXPECT_FALSE(label.attributedText().attributesAt(0).font->bold());
    EXPECT_EQ(label.linkAttributes().underline, true);
}

TEST(TopicLinks, CountsTextsWithoutTopicsAndMarkupStayAsTheyAre)
{
    struct Case
    {
        const char *what;
        QString text;
        qint64 maxCount;
        QString shown;
        QStringList urls;
        bool touches;
    };
    // The count limits how many topics are styled, yet touches depend on whether the text has a
    // topic: with -3 nothing is linked or put in upper case, but touches are on. A full
    // upper-casing of ß gives SS, which would shift later ranges, so it stays ß. The & is encoded
    // as %26 in the url.
    const Case cases[] = {
        {"only the first of two", QStringLiteral("#ab# #cd#"), 1, QStringLiteral("#AB# #cd#"), {QStringLiteral("AB/0")}, true},
        {"a negative count styles none", QStringLiteral("#ab#"), -3, QStringLiteral("#ab#"), {}, true},
        {"no topic: no links, no touches", QStringLiteral("没有话题"), 999, QStringLiteral("没有话题"), {}, false},
        {"upper case never changes the length", QStringLiteral("#straße#"), 999, QStringLiteral("#STRAßE#"),
         {QStringLiteral("STRA%C3%9FE/0")}, true},
        {"markup is plain text", QStringLiteral("<b>粗</b> #a&b#"), 999, QStringLiteral("<b>粗</b> #A&B#"),
         {QStringLiteral("A%26B/0")}, true},
    };
    for (const Case &c : cases) {
        LinkLabel label(QRectF(0, 0, 300, 40));
        label.setText(c.text);
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(&label, c.maxCount);
        EXPECT_EQ(label.text(), c.shown) << c.what;
        QStringList urls;
        for (const LinkLabel::Link &link : label.links())
            urls.append(link.url);
        EXPECT_EQ(urls, c.urls) << c.what;
        EXPECT_EQ(label.isUserInteractionEnabled(), c.touches) << c.what;
    }
}

TEST(RewardColouring, AmountsTakeTheirColoursAfterThePrefix)
{
    struct Case
    {
        QString text;
        QStringList runs;
    };
    // In the first text the prefix fills positions 0 to 2, so 10 is 3-5; 金币 fills 5 and 6, so 20
    // is 7-9. Without a prefix, as in 12金币, the amount starts at 0. With the words swapped, the
    // coins stretch runs from the prefix at 2 up to 金币 at 8 and takes in the experience amount
    // too.
    const Case cases[] = {
        {QStringLiteral("奖励：10金币20经验"), {QStringLiteral("3-5:coins"), QStringLiteral("7-9:experience")}},
        {QStringLiteral("获得5经验"), {QStringLiteral("2-3:experience")}},
        {QStringLiteral("奖励:3金币"), {QStringLiteral("3-4:coins")}},
        {QStringLiteral("12金币"), {QStringLiteral("0-2:coins")}},
        {QStringLiteral("考试已通过"), {QStringLiteral("2-5:passed")}},
        // Words in the other order would give a span running backwards: it stays uncoloured.
        {QStringLiteral("获得30经验和5金币"), {QStringLiteral("2-8:coins")}},
        {QStringLiteral("金币奖励：8"), {}},
        {QString(), {}},
    };
    for (const Case &c : cases) {
        Label label;
        label.setText(c.text);
        // The label's own text colour must not show up as a coloured stretch; the cases with no
        // runs depend on it.
        label.setTextColor(Qt::black);
        LabelRawordColor::enableRawordColor(&label);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(colouredRuns(label), c.runs) << c.text.toStdString();
    }
}

TEST(RewardColouring, OnlyTheFirstDigitTakesTheColour)
{
    Label label;
    label.setText(QStringLiteral("已完成12次"));
    LabelRawordColor::coloringNumber(&label, Qt::red);
    // The digits 1 and 2 stand at positions 3 and 4, and just position 3 is coloured.
    const QList<QColor> colours = coloursOf(label);
    EXPECT_EQ(colours[3], QColor(Qt::red));
    EXPECT_FALSE(colours[4].isValid());
    EXPECT_FALSE(colours[2].isValid());

    Label none;
    none.setText(QStringLiteral("没有数字"));
    const AttributedString before = none.attributedText();
    LabelRawordColor::coloringNumber(&none, Qt::red);
    // A text without digits keeps its attributed text exactly, not just its characters.
    EXPECT_EQ(none.attributedText(), before);
}
