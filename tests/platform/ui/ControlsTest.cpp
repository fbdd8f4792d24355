#include "platform/ui/UiTestSupport.h"

#include "common/HeldThreadPool.h"
#include "common/TestSupport.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Toolbar.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

Image solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Image(image);
}

} // namespace

// "浏览数 425", "200 金币": the digits, the Latin letters and the Chinese are drawn by the one
// font the app asks for, not by a Latin-only font beside a fallback for the Chinese.
TEST(Font, EveryScriptComesFromTheAppsOneFamily)
{
    for (const QFont &font : {Font::systemFont(12), Font::boldSystemFont(17), Font::fontWithName(QStringLiteral("Helvetica-Bold"), 15),
                              QApplication::font()}) {
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_EQ(QFontInfo(font).family(), Font::appFamily());
        const QRawFont drawn = QRawFont::fromFont(font);
        for (const QChar c : QStringLiteral("浏览数425金币Ab/"))
            EXPECT_TRUE(drawn.supportsCharacter(c)) << QString(c).toStdString();
    }
}

TEST(Label, MeasuresLinesInItsFont)
{
    const QFont font = Font::systemFont(14);
    const double line = Label::sizeWithFont(QStringLiteral("Hello"), font, QSizeF()).height();
    const double cjkLine = Label::sizeWithFont(QStringLiteral("第一行"), font, QSizeF()).height();
    const QString sentence = QStringLiteral("The quick brown fox jumps over the lazy dog again and again");
    const double natural = Label::sizeWithFont(sentence, font, QSizeF()).width();
    EXPECT_GT(line, 14);

    struct Case
    {
        QString text;
        QSizeF max;
        double height;
    };
    const QList<Case> cases{
        {sentence, {natural / 2 + 20, 0}, line * 2},
        {sentence, {natural / 3 + 20, 0}, line * 3},
        // The height limit keeps the lines that fit.
        {sentence, {natural / 3 + 20, line * 2 + 1}, line * 2},
        {QStringLiteral("第一行\n第二行"), {0, 0}, cjkLine * 2},
        {QStringLiteral("第一行\r\n第二行"), {0, 0}, cjkLine * 2},
        {QString(), {100, 0}, 0},
    };
    for (const Case &c : cases) {
        const QSizeF size = Label::sizeWithFont(c.text, font, c.max);
        EXPECT_NEAR(size.height(), c.height, 1.0) << c.text.toStdString();
        if (c.max.width() > 0) {
            EXPECT_LE(size.width(), c.max.width());
        }
        EXPECT_EQ(size.width(), std::ceil(size.width()));
    }

    Label label(QRectF(0, 0, 200, 30));
    label.setFont(font);
    label.setText(sentence);
    // One line unless told otherwise; 0 lines lets it wrap.
    EXPECT_EQ(label.sizeThatFits(QSizeF(200, 0)).height(), line);
    label.setNumberOfLines(0);
    EXPECT_EQ(label.sizeThatFits(QSizeF(200, 0)), Label::sizeWithFont(sentence, font, QSizeF(200, 0)));
}

namespace {

// A label that tells which character starts each of its lines.
class LineStarts : public Label
{
public:
    using Label::Label;
    QString starts(double lineHeight)
    {
        QString found;
        for (double y = lineHeight / 2; y < bounds().height(); y += lineHeight) {
            const qsizetype at = characterIndexAt(QPointF(0.5, y));
            if (at >= 0)
                found.append(text().at(at));
        }
        return found;
    }
};

} // namespace

// Closing punctuation never starts a line, and opening punctuation never ends one, whatever
// the mode: a line that would break there takes a character along.
TEST(Label, LinesBreakByTheUnicodeRules)
{
    const QFont font = Font::systemFont(15);
    const double advance = QFontMetricsF(font).horizontalAdvance(QChar(0x95EE));
    const double line = Label::sizeWithFont(QStringLiteral("问"), font, QSizeF()).height();
    // Ten characters fill a line (nine and the "程" of each case), so that breaking anywhere
    // would put the punctuation first on the next.
    const QString nine = QStringLiteral("先学完全部必修课程");
    const struct
    {
        QString text;
        QString neverFirst;
    } cases[] = {
        {nine + QStringLiteral("程，再按岗位选修相应的课程"), QStringLiteral("，")},
        {nine + QStringLiteral("程。第2条回答说得更清楚"), QStringLiteral("。")},
        {nine + QStringLiteral("程）和选修课程一起完成"), QStringLiteral("）")},
        {nine + QStringLiteral("程、考试和练习都要完成"), QStringLiteral("、")},
    };
    for (const Label::LineBreakMode mode : {Label::LineBreakMode::CharWrap, Label::LineBreakMode::WordWrap}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            LineStarts label(QRectF(0, 0, advance * 10 + 0.5, line * 4));
            label.setFont(font);
            label.setNumberOfLines(0);
            label.setLineBreakMode(mode);
            label.setText(c.text);
            const QString starts = label.starts(line);
            ASSERT_GE(starts.size(), 2) << "the text takes more than one line";
            EXPECT_FALSE(starts.contains(c.neverFirst)) << "lines start with " << starts.toStdString();
            EXPECT_EQ(Label::sizeWithFont(c.text, font, QSizeF(advance * 10 + 0.5, 0), mode).height(),
                      label.sizeThatFits(QSizeF(advance * 10 + 0.5, 0)).height());
        }
    }
}

TEST(Label, MeasuresALongTextAgainAfterEachChange)
{
    // Long texts measured again and again keep their sizes; every change of text, font,
    // width, line count, break mode or attributes is measured afresh.
    const QString text = QStringLiteral("本课程帮助学员掌握项目管理的核心方法，结合案例演练与小组讨论。").repeated(20);
    Label label(QRectF(0, 0, 355, 20));
    label.setFont(Font::systemFont(14));
    label.setNumberOfLines(0);
    label.setText(text);
    const QSizeF first = label.sizeThatFits(QSizeF(355, 1e6));
    EXPECT_EQ(label.sizeThatFits(QSizeF(355, 1e6)), first);
    EXPECT_EQ(first, Label::sizeWithFont(text, label.font(), QSizeF(355, 0)));

    // Measured without the label, so the answer is the text's own layout.
    const auto fresh = [](const Label &shown, double width) {
        return Label::sizeWithFont(shown.text(), shown.font(), QSizeF(width, 0));
    };
    label.setText(text + QStringLiteral("再多一行的文字再多一行的文字再多一行的文字再多一行的文字"));
    EXPECT_GT(label.sizeThatFits(QSizeF(355, 1e6)).height(), first.height());
    EXPECT_EQ(label.sizeThatFits(QSizeF(355, 1e6)), fresh(label, 355));
    label.setText(text);
    EXPECT_GT(label.sizeThatFits(QSizeF(200, 1e6)).height(), first.height());
    EXPECT_EQ(label.sizeThatFits(QSizeF(355, 1e6)), first);
    label.setFont(Font::systemFont(18));
    EXPECT_GT(label.sizeThatFits(QSizeF(355, 1e6)).height(), first.height());
    label.setFont(Font::systemFont(14));
    label.setNumberOfLines(2);
    EXPECT_LT(label.sizeThatFits(QSizeF(355, 1e6)).height(), first.height());
    label.setNumberOfLines(0);
    AttributedString bigger(text);
    AttributedString::Attributes large;
    large.font = Font::systemFont(24);
    bigger.addAttributes(0, text.size(), large);
    label.setAttributedText(bigger);
    EXPECT_GT(label.sizeThatFits(QSizeF(355, 1e6)).height(), first.height());
}

TEST(Label, ALongTextUnderACapShowsAsItsStartAloneDoes)
{
    // Each start is short and already runs past its cap; the same start with a long rest after
    // it must measure and draw the same, however narrow its characters.
    const QString cjk = QStringLiteral("我们部门最近在整理过去三年的项目文档，发现很多经验散落在个人电脑和聊天记录里。");
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog and back ");
    struct Case
    {
        QString start;
        QString rest;
        double width;
        int lines;
        double height;
    };
    const QList<Case> cases{
        {cjk + cjk, cjk.repeated(20), 120, 3, 0},
        {cjk + cjk, cjk.repeated(20), 290, 0, 60},
        {words + words.left(40), words.repeated(30), 110, 0, 40},
        {QString(90, QLatin1Char('i')), QString(2000, QLatin1Char('i')), 60, 2, 0},
        {QStringLiteral("第一行\n第二行\n第三行\n") + cjk, QStringLiteral("\n第五行").repeated(100), 200, 3, 0},
    };
    for (const Case &c : cases) {
        const QString whole = c.start + c.rest;
        const std::string name = c.start.left(12).toStdString();
        if (c.lines == 0) {
            const QFont font = Font::systemFont(13);
            EXPECT_EQ(Label::sizeWithFont(whole, font, QSizeF(c.width, c.height)),
                      Label::sizeWithFont(c.start, font, QSizeF(c.width, c.height)))
                << name;
        }
        QList<QImage> shots;
        QList<QSizeF> sizes;
        for (const QString &text : {c.start, whole}) {
            Label label(QRectF(0, 0, c.width, c.height > 0 ? c.height : 80));
            label.setFont(Font::systemFont(13));
            label.setBackgroundColor(Qt::white);
            label.setTextColor(Qt::black);
            label.setNumberOfLines(c.lines);
            label.setText(text);
            sizes.append(label.sizeThatFits(QSizeF(c.width, 0)));
            shots.append(label.screenshot());
        }
        if (c.lines > 0) {
            EXPECT_EQ(sizes.at(0), sizes.at(1)) << name;
        }
        EXPECT_EQ(shots.at(0), shots.at(1)) << name;
    }
}

TEST(Label, TruncatesTheTailAndShrinksToFit)
{
    Label label(QRectF(0, 0, 120, 40));
    label.setText(QStringLiteral("A rather long title that cannot fit"));
    label.setTextColor(Qt::black);
    label.setBackgroundColor(Qt::white);
    const QImage truncated = label.screenshot();

    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    const QImage shrunk = label.screenshot();
    EXPECT_NE(truncated, shrunk);

    // Drawn text stays inside the label and is vertically centred: the top rows stay white.
    auto inkRows = [](const QImage &image) {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 128) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
            }
        }
        return std::pair(first, last);
    };
    const auto [top, bottom] = inkRows(truncated);
    ASSERT_GE(top, 0);
    EXPECT_NEAR(top + bottom, 40, 8);
}

TEST(Label, DrawsAttributedRanges)
{
    Label label(QRectF(0, 0, 200, 40));
    label.setBackgroundColor(Qt::white);
    label.setFont(Font::boldSystemFont(30));
    AttributedString text(QStringLiteral("██ ██"));
    AttributedString::Attributes red;
    red.foregroundColor = QColor(Qt::red);
    text.addAttributes(3, 2, red);
    label.setAttributedText(text);
    EXPECT_EQ(label.text(), QStringLiteral("██ ██"));
    const QImage shot = label.screenshot();
    shot.save(UiTest::screenFile(QStringLiteral("label-attributed.png")));
    bool sawRed = false;
    bool sawBlack = false;
    for (int x = 0; x < shot.width(); ++x) {
        const QColor color = shot.pixelColor(x, 20);
        sawRed = sawRed || (color.red() > 200 && color.green() < 60);
        sawBlack = sawBlack || color.lightness() < 40;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlack);
}

// A label keeps the text it laid out for drawing: each change to what it draws, after it has been
// drawn, must show exactly as a label made with the change from the start draws it.
TEST(Label, DrawsEachChangeAsALabelMadeWithItDoes)
{
    struct Case
    {
        const char *change;
        std::function<void(Label &)> apply;
    };
    const QList<Case> cases{
        {"text", [](Label &label) { label.setText(QStringLiteral("另一段文字 Other")); }},
        {"font", [](Label &label) { label.setFont(Font::boldSystemFont(19)); }},
        {"width", [](Label &label) { label.setFrame(QRectF(0, 0, 90, 60)); }},
        {"lines", [](Label &label) { label.setNumberOfLines(1); }},
        {"alignment", [](Label &label) { label.setTextAlignment(Qt::AlignRight); }},
        {"break mode", [](Label &label) { label.setLineBreakMode(Label::LineBreakMode::TruncateTail); }},
        {"attributes", [](Label &label) {
             AttributedString text(label.text());
             AttributedString::Attributes red;
             red.foregroundColor = QColor(Qt::red);
             red.font = Font::boldSystemFont(16);
             text.addAttributes(0, 4, red);
             label.setAttributedText(text);
         }},
    };
    auto made = [] {
        auto label = std::make_unique<Label>(QRectF(0, 0, 160, 60));
        label->setBackgroundColor(Qt::white);
        label->setFont(Font::systemFont(15));
        // Two lines of more than two: the break mode decides how the second one ends.
        label->setNumberOfLines(2);
        label->setLineBreakMode(Label::LineBreakMode::CharWrap);
        label->setText(QStringLiteral("一段会换行的文字，wrapping over lines, more of them than the label shows"));
        return label;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        const auto drawnFirst = made();
        const QImage before = drawnFirst->screenshot();
        EXPECT_EQ(drawnFirst->screenshot(), before) << "drawn again unchanged";
        c.apply(*drawnFirst);
        const auto changedFromTheStart = made();
        c.apply(*changedFromTheStart);
        const QImage expected = changedFromTheStart->screenshot();
        EXPECT_NE(expected, before) << "the change shows at all";
        EXPECT_EQ(drawnFirst->screenshot(), expected);
    }
}

TEST(Button, StatesFallBackToNormal)
{
    Button button(QRectF(0, 0, 100, 44));
    button.setTitle(QStringLiteral("Go"));
    button.setTitleColor(Qt::blue);
    button.setTitleColor(Qt::gray, Control::Highlighted);
    button.setTitle(QStringLiteral("Chosen"), Control::Selected);

    struct Case
    {
        bool highlighted;
        bool selected;
        QString title;
        QColor color;
    };
    const QList<Case> cases{
        {false, false, QStringLiteral("Go"), Qt::blue},
        {true, false, QStringLiteral("Go"), Qt::gray},
        {false, true, QStringLiteral("Chosen"), Qt::blue},
        // Pressed while selected: the selected state's title, the normal colour.
        {true, true, QStringLiteral("Chosen"), Qt::blue},
    };
    for (const Case &c : cases) {
        button.setHighlighted(c.highlighted);
        button.setSelected(c.selected);
        EXPECT_EQ(button.currentTitle(), c.title);
        EXPECT_EQ(button.currentTitleColor(), c.color);
        EXPECT_EQ(button.titleLabel()->text(), c.title);
        EXPECT_EQ(button.titleLabel()->textColor(), c.color);
    }
}

TEST(Button, TouchUpInsideReachesLiveTargetsOnly)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 300, 300));
    auto *button = new Button(QRectF(20, 20, 100, 44));
    root.addSubview(button);
    QStringList events;
    auto target = std::make_unique<QObject>();
    button->addTarget(target.get(), Control::TouchUpInside, [&](Control *) { events.append(QStringLiteral("target")); });
    button->addTarget(nullptr, Control::TouchUpInside | Control::TouchDown,
                      [&](Control *sender) { events.append(sender->isHighlighted() ? QStringLiteral("down") : QStringLiteral("up")); });

    UiTest::click(button);
    EXPECT_EQ(events, (QStringList{QStringLiteral("down"), QStringLiteral("target"), QStringLiteral("up")}));
    EXPECT_FALSE(button->isHighlighted());

    events.clear();
    target.reset();
    clock.advance(1);
    UiTest::click(button);
    EXPECT_EQ(events, (QStringList{QStringLiteral("down"), QStringLiteral("up")}));

    // Released far outside: no touch up inside.
    events.clear();
    clock.advance(1);
    UiTest::press(button, QPointF(50, 20));
    UiTest::move(button, QPointF(250, 20));
    EXPECT_FALSE(button->isHighlighted());
    UiTest::release(button, QPointF(250, 20));
    EXPECT_EQ(events, QStringList{QStringLiteral("down")});

    // A disabled button takes no touches.
    events.clear();
    button->setEnabled(false);
    clock.advance(1);
    UiTest::clickOnScreen(QPointF(0, 0));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(events.isEmpty());
}

TEST(Button, LaysOutPictureAndTitleAndDimsWhenPressed)
{
    Button button(QRectF(0, 0, 200, 60));
    button.setImage(solid(QSize(20, 20), Qt::black));
    button.setTitle(QStringLiteral("Title"));
    button.setTitleEdgeInsets(QMarginsF(10, 0, 0, 0));
    button.layoutIfNeeded();
    const QRectF image = button.imageView()->frame();
    const QRectF title = button.titleLabel()->frame();
    EXPECT_EQ(image.size(), QSizeF(20, 20));
    EXPECT_EQ(image.top(), 20.0);
    // Side by side and centred, the title shifted by half its left inset.
    EXPECT_DOUBLE_EQ(title.left(), image.right() + 5);
    EXPECT_NEAR(image.left() + (image.width() + title.width()) / 2, 100, 0.01);

    const QSizeF fits = button.sizeThatFits(QSizeF());
    EXPECT_EQ(fits.width(), 20 + title.width());

    button.setHighlighted(true);
    EXPECT_TRUE(button.imageView()->isDimmed());
    button.setAdjustsImageWhenHighlighted(false);
    EXPECT_FALSE(button.imageView()->isDimmed());
    button.setShowsTouchWhenHighlighted(true);
    EXPECT_TRUE(button.isShowingTouchGlow());
    button.setHighlighted(false);
    EXPECT_FALSE(button.isShowingTouchGlow());
}

TEST(Button, ShrinksALargerPictureIntoItselfByTheImageViewsContentMode)
{
    // A 200 x 150 photo: a red border 20 wide round a white middle, as a person's photo with
    // a white mark in its centre.
    QImage photo(200, 150, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::red);
    QPainter(&photo).fillRect(QRect(20, 20, 160, 110), Qt::white);

    View root(QRectF(0, 0, 36, 36));
    root.setBackgroundColor(Qt::green);
    auto *button = new Button(QRectF(0, 0, 36, 36));
    button->setImage(Image(photo));
    root.addSubview(button);
    button->layoutIfNeeded();
    EXPECT_TRUE(button->bounds().contains(button->imageView()->frame()));

    struct Case
    {
        View::ContentMode mode;
        QPoint point;
        QColor color;
    };
    const QList<Case> cases{
        // Kept in proportion: 36 x 27, from y = 4.5, the whole photo shown.
        {View::ContentMode::ScaleAspectFit, {1, 18}, Qt::red},
        {View::ContentMode::ScaleAspectFit, {34, 18}, Qt::red},
        {View::ContentMode::ScaleAspectFit, {18, 6}, Qt::red},
        {View::ContentMode::ScaleAspectFit, {18, 18}, Qt::white},
        {View::ContentMode::ScaleAspectFit, {18, 2}, Qt::green},
        // Filling the button in proportion: 48 x 36, its sides cut.
        {View::ContentMode::ScaleAspectFill, {18, 1}, Qt::red},
        {View::ContentMode::ScaleAspectFill, {1, 18}, Qt::white},
    };
    for (const Case &c : cases) {
        button->imageView()->setContentMode(c.mode);
        EXPECT_EQ(root.screenshot().pixelColor(c.point).name(), c.color.name())
            << int(c.mode) << " at " << c.point.x() << "," << c.point.y();
    }

    // A picture that fits keeps its own size, in the middle.
    button->setImage(solid(QSize(20, 10), Qt::black));
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->frame(), QRectF(8, 13, 20, 10));
}

TEST(ImageView, PlacesThePictureByContentMode)
{
    const QRectF bounds(0, 0, 100, 50);
    const QSizeF picture(20, 10);
    struct Case
    {
        View::ContentMode mode;
        QRectF rect;
    };
    const QList<Case> cases{
        {View::ContentMode::ScaleToFill, {0, 0, 100, 50}},
        {View::ContentMode::ScaleAspectFit, {0, 0, 100, 50}},
        {View::ContentMode::Center, {40, 20, 20, 10}},
        {View::ContentMode::TopLeft, {0, 0, 20, 10}},
        {View::ContentMode::BottomRight, {80, 40, 20, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImageView::imageRect(picture, bounds, c.mode), c.rect) << int(c.mode);
    EXPECT_EQ(ImageView::imageRect(QSizeF(10, 10), bounds, View::ContentMode::ScaleAspectFit), QRectF(25, 0, 50, 50));
    EXPECT_EQ(ImageView::imageRect(QSizeF(10, 10), bounds, View::ContentMode::ScaleAspectFill), QRectF(0, -25, 100, 100));
}

TEST(ImageView, DrawsResizableTemplateAndNamedPictures)
{
    TempBundle bundle;
    QImage dotted(4, 1, QImage::Format_ARGB32_Premultiplied);
    dotted.fill(Qt::transparent);
    dotted.setPixelColor(0, 0, Qt::black);
    dotted.save(bundle.path() + QStringLiteral("/line_dotted.png"));
    Image::clearCache();

    const Image pattern = Image::named(QStringLiteral("line_dotted"));
    ASSERT_FALSE(pattern.isNull());
    EXPECT_EQ(pattern.size(), QSizeF(4, 1));
    EXPECT_TRUE(Image::named(QStringLiteral("missing_picture")).isNull());

    View root(QRectF(0, 0, 40, 30));
    root.setBackgroundColor(Qt::white);
    // A pattern fill repeats the picture.
    auto *line = new View(QRectF(0, 0, 40, 1));
    line->setBackgroundPattern(pattern);
    root.addSubview(line);
    // A template picture takes the tint.
    auto *icon = new ImageView(QRectF(0, 10, 10, 10));
    icon->setImage(solid(QSize(10, 10), Qt::black).withRenderingMode(Image::RenderingMode::AlwaysTemplate));
    icon->setTintColor(Qt::red);
    root.addSubview(icon);
    // A missing picture draws nothing.
    auto *missing = new ImageView(QRectF(20, 10, 10, 10));
    missing->setImage(Image::named(QStringLiteral("missing_picture")));
    root.addSubview(missing);
    // A stretched picture with caps keeps its corners.
    QImage framed(9, 9, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::blue);
    framed.setPixelColor(4, 4, Qt::green);
    auto *stretched = new ImageView(QRectF(0, 20, 40, 10));
    stretched->setImage(Image(framed).resizableImage(QMarginsF(4, 4, 4, 4), Image::ResizingMode::Stretch));
    root.addSubview(stretched);

    const QImage shot = root.screenshot();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(4, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(36, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(5, 15), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(25, 15), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(1, 21), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(20, 24), QColor(Qt::green));
    Image::clearCache();
}

// A round avatar is drawn from a copy cut round once; it must show what the view's own round
// clip showed: the picture, scaled down smoothly, inside the circle and the background outside
// it, in place. (The edge itself is left to the antialiasing.)
TEST(ImageView, APictureClippedRoundShowsInsideItsCircleOnly)
{
    QImage picture(80, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    for (int y = 0; y < 80; ++y)
        picture.setPixelColor(79 - y, y, Qt::blue);
    const QImage scaled = picture.scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF origin(3, 5);

    View root(QRectF(0, 0, 50, 50));
    root.setBackgroundColor(Qt::white);
    auto *avatar = new ImageView(QRectF(origin, QSizeF(40, 40)));
    avatar->setClipsToBounds(true);
    avatar->setCornerRadius(20);
    avatar->setImage(Image(picture));
    root.addSubview(avatar);
    // Twice: the second paint draws what the first one cut, and does not wait for other
    // threads, as a picture drawn through the round clip would at every paint for Qt's
    // shared-out blending of its edge.
    for (int paint = 0; paint < 2; ++paint) {
        QImage shot;
        if (paint == 0)
            shot = root.screenshot();
        else
            EXPECT_TRUE(HeldThreadPool::finishesAlone([&] { shot = root.screenshot(); }));
        int wrongInside = 0;
        int wrongOutside = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const double distance = std::hypot(x + 0.5 - origin.x() - 20, y + 0.5 - origin.y() - 20);
                if (distance < 18.5 && shot.pixelColor(x, y) != scaled.pixelColor(x - int(origin.x()), y - int(origin.y())))
                    ++wrongInside;
                if (distance > 21.5 && shot.pixelColor(x, y) != QColor(Qt::white))
                    ++wrongOutside;
            }
        }
        EXPECT_EQ(wrongInside, 0) << "paint " << paint;
        EXPECT_EQ(wrongOutside, 0) << "paint " << paint;
    }
}

// A view drawn scaled (a carousel's side covers, a zoom while it runs) covers a new size at nearly
// every frame. A large picture in it must not be scaled down whole again for each frame, which Qt
// shares out to other threads the frame then waits for: frames at nearby scales share a copy, and
// the copy still shows each part of the picture where it belongs. (The cover has fewer rows than
// Qt would share out the drawing of.)
TEST(ImageView, FramesOfAViewDrawnScaledShareTheirCopyOfALargePicture)
{
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    {
        QPainter painter(&picture);
        painter.fillRect(500, 0, 500, 800, Qt::blue);
    }
    View root(QRectF(0, 0, 120, 100));
    root.setBackgroundColor(Qt::white);
    auto *cover = new ImageView(QRectF(10, 10, 100, 80));
    cover->setImage(Image(picture));
    root.addSubview(cover);
    const auto shotAt = [&](double scale) {
        cover->setTransform(QTransform::fromScale(scale, scale));
        return root.screenshot();
    };
    shotAt(0.95);
    for (const double scale : {0.96, 0.97, 0.98, 0.99, 0.955}) {
        QImage shot;
        EXPECT_TRUE(HeldThreadPool::finishesAlone([&] { shot = shotAt(scale); }, std::chrono::seconds(2))) << scale;
        // The cover shrinks about its centre, (60, 50).
        const double halfWidth = 50 * scale;
        EXPECT_EQ(shot.pixelColor(QPoint(int(60 - halfWidth / 2), 50)), QColor(Qt::red)) << scale;
        EXPECT_EQ(shot.pixelColor(QPoint(int(60 + halfWidth / 2), 50)), QColor(Qt::blue)) << scale;
        EXPECT_EQ(shot.pixelColor(QPoint(int(60 - halfWidth) - 2, 50)), QColor(Qt::white)) << scale;
        EXPECT_EQ(shot.pixelColor(QPoint(60, int(50 + 40 * scale) + 2)), QColor(Qt::white)) << scale;
    }
}

TEST(ProgressBar, HoldsItsProgressBetweenNoneAndAll)
{
    ScopedManualClock clock;
    ProgressBar bar;
    EXPECT_EQ(bar.frame().height(), ProgressBar::defaultHeight);
    for (const auto &[set, kept] : QList<std::pair<double, double>>{{0.37, 0.37}, {1.5, 1.0}, {-0.2, 0.0}}) {
        bar.setProgress(set);
        EXPECT_EQ(bar.progress(), kept);
        EXPECT_EQ(bar.shownProgress(), kept);
    }
    bar.setProgress(0.8, true);
    EXPECT_EQ(bar.progress(), 0.8);
    EXPECT_LT(bar.shownProgress(), 0.8);
    clock.advance(1);
    EXPECT_EQ(bar.shownProgress(), 0.8);
}

TEST(ActivityIndicator, ShowsOnlyWhileSpinning)
{
    ScopedManualClock clock;
    ActivityIndicator spinner(ActivityIndicator::Style::WhiteLarge);
    EXPECT_EQ(spinner.frame().size(), QSizeF(37, 37));
    EXPECT_EQ(spinner.color(), QColor(Qt::white));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    const int step = spinner.step();
    clock.advance(0.25);
    EXPECT_EQ(spinner.step(), (step + 3) % 12);
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    clock.advance(1);
    EXPECT_EQ(spinner.step(), (step + 3) % 12);
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
}

TEST(SegmentedControl, ReportsAChoiceByTouchOnly)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 375, 100));
    auto *segments = new SegmentedControl({QStringLiteral("课程"), QStringLiteral("考试"), QStringLiteral("问答")});
    segments->setFrame(QRectF(10, 10, 300, 30));
    root.addSubview(segments);
    QList<int> changes;
    segments->addTarget(nullptr, Control::ValueChanged, [&](Control *) { changes.append(segments->selectedSegmentIndex()); });

    segments->setSelectedSegmentIndex(1);
    EXPECT_TRUE(changes.isEmpty());
    UiTest::click(segments, QPointF(250, 15));
    clock.advance(1);
    UiTest::click(segments, QPointF(250, 15));
    clock.advance(1);
    UiTest::click(segments, QPointF(20, 15));
    EXPECT_EQ(changes, (QList<int>{2, 0}));
    segments->setSelectedSegmentIndex(7);
    EXPECT_EQ(segments->selectedSegmentIndex(), SegmentedControl::noSegment);
}

TEST(Toolbar, SharesTheRoomAmongFlexibleSpaces)
{
    ScopedManualClock clock;
    Toolbar bar(QRectF(0, 623, 375, 44));
    int shared = 0;
    auto *custom = new View(QRectF(0, 0, 40, 30));
    auto *action = new BarButtonItem(QStringLiteral("分享"), BarButtonItem::Style::Plain, nullptr,
                                     [&](BarButtonItem *) { ++shared; });
    auto *grid = new BarButtonItem(custom);
    bar.setItems({BarButtonItem::fixedSpace(32), BarButtonItem::flexibleSpace(), grid, BarButtonItem::flexibleSpace(), action});
    const QList<BarButtonItem *> items = bar.items();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items.at(0)->parent(), &bar);

    View *button = bar.viewForItem(action);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(bar.viewForItem(items.at(1)), nullptr);
    EXPECT_EQ(custom->superview(), &bar);
    // The last item keeps the edge margin; the custom view sits in the middle of the room.
    EXPECT_DOUBLE_EQ(button->frame().right(), 375 - Toolbar::edgeMargin);
    const double left = Toolbar::edgeMargin + 32 + Toolbar::itemSpacing;
    const double right = button->frame().left() - Toolbar::itemSpacing;
    EXPECT_NEAR(custom->frame().center().x(), (left + right) / 2, 0.01);
    EXPECT_EQ(custom->frame().top(), 7.0);

    UiTest::click(button);
    EXPECT_EQ(shared, 1);
    action->setEnabled(false);
    clock.advance(1);
    UiTest::click(bar.viewForItem(action));
    EXPECT_EQ(shared, 1);
}
