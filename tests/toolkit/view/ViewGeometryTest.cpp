/*
 * Checks the helpers that measure, place, find, tag, replace and decorate views, working on small
 * trees built by hand. The geometry tests read frames back after a setter or an alignment. The
 * lookup tests reach views by property, sibling, tag or id, and pin down what a failed lookup
 * gives: null in some cases, an exception in others. The look tests read colours, borders and
 * pixels of a rendered tree. Most steps within a test build on the tree the steps before left, so
 * their order matters.
 */
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/view/ColorRandom.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/QZView.h"
#include "toolkit/view/ViewAlign.h"
#include "toolkit/view/ViewBackground.h"
#include "toolkit/view/ViewConfigUI.h"
#include "toolkit/view/ViewDebug.h"
#include "toolkit/view/ViewFindSubViewOfPlaceHolder.h"
#include "toolkit/view/ViewManipulation.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "toolkit/view/ViewScreenShot.h"
#include "toolkit/view/ViewStub.h"
#include "toolkit/view/ViewTag.h"
#include "toolkit/view/ViewTraversing.h"
#include "toolkit/view/ViewXib.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A view with named subviews, as a layout file's outlets are.
class OutletView : public View
{
    Q_OBJECT
    Q_PROPERTY(View *lblTitle MEMBER lblTitle)
    Q_PROPERTY(View *panel MEMBER panel)
    Q_PROPERTY(int count MEMBER count)

public:
    using View::View;
    // These stay null until a test assigns them, which gives a lookup a property that exists but
    // holds no view.
    View *lblTitle = nullptr;
    View *panel = nullptr;
    // A property that is not a view: looking it up as a subview gives null, while a name that is
    // no property at all throws.
    int count = 3;
};

// Views are appended in call order, and a view returned here can be the parent of the next call,
// which is how a test builds nested tags.
View *tagged(View *parent, const QString &tag, const QRectF &frame = QRectF(0, 0, 10, 10))
{
    auto *view = new View(frame);
    ViewTag::setTagString(view, tag);
    parent->addSubview(view);
    return view;
}

} // namespace

TEST(ViewMetrics, SettersChangeOnePartAndKeepTheRest)
{
    using Set = void (*)(View *, double);
    struct Case
    {
        Set set;
        double value;
        // The edge and centre setters move the view and keep its size. From (10, 20, 40, 30), a
        // bottom of 100 puts the top at 100 - 30 = 70, a right of 100 puts the left at 100 - 40 =
        // 60, and a centre y of 100 puts the top at 100 - 15 = 85.
        QRectF after;
    };
    // Every case starts from (10, 20, 40, 30).
    const QList<Case> cases{
        {ViewMetrics::setTop, 5, {10, 5, 40, 30}},
        {ViewMetrics::setY, 106.67, {10, 106.67, 40, 30}},
        {ViewMetrics::setLeft, 3.75, {3.75, 20, 40, 30}},
        {ViewMetrics::setWidth, 137.5, {10, 20, 137.5, 30}},
        {ViewMetrics::setH, 44, {10, 20, 40, 44}},
        {ViewMetrics::setBottom, 100, {10, 70, 40, 30}},
        {ViewMetrics::setRight, 100, {60, 20, 40, 30}},
        {ViewMetrics::setCenterX, 0, {-20, 20, 40, 30}},
        {ViewMetrics::setCenterY, 100, {10, 85, 40, 30}},
    };
    // Each case gets a view of its own, so no change carries over into the next.
    for (const Case &c : cases) {
        View view(QRectF(10, 20, 40, 30));
        c.set(&view, c.value);
        EXPECT_EQ(view.frame(), c.after) << c.value;
    }
    View view(QRectF(10, 20, 40, 30));
    EXPECT_EQ(ViewMetrics::bottom(&view), 50.0);
    EXPECT_EQ(ViewMetrics::right(&view), 50.0);
    // The centre is in the view's own coordinates, half of 40 by 30, so the origin (10, 20) plays
    // no part.
    EXPECT_EQ(ViewMetrics::boundsCenter(&view), QPointF(20, 15));
    ViewMetrics::setSize(&view, QSizeF(1, 2));
    ViewMetrics::setOrigin(&view, QPointF(3, 4));
    EXPECT_EQ(view.frame(), QRectF(3, 4, 1, 2));
    // An absent view reads 0 and takes nothing.
    EXPECT_EQ(ViewMetrics::bottom(nullptr), 0.0);
    // There is nothing to read back here: the check is that the call returns.
    ViewMetrics::setBottom(nullptr, 10);
}

TEST(ViewMetrics, OffsetSumsTheOriginsUpTheTree)
{
    View root(QRectF(0, 0, 375, 667));
    auto *bar = new View(QRectF(0, 64, 375, 300));
    root.addSubview(bar);
    auto *view = new View(QRectF(10, 10, 20, 20));
    bar->addSubview(view);
    // The bar's bounds now start at y 100, as if it were scrolled. The offset adds frame origins
    // only, so it remains 0 + 64 + 10 = 74.
    bar->setBounds(QRectF(0, 100, 375, 300));
    EXPECT_EQ(ViewMetrics::offset(view), QPointF(10, 74));
    ViewMetrics::setOffset(view, QPointF(30, 30));
    // setOffset takes a place in the root's coordinates and subtracts the origins of the views
    // above: 30 - 64 = -34 for y, and 30 - 0 for x.
    EXPECT_EQ(view->frame().topLeft(), QPointF(30, -34));
    ViewMetrics::setOffset(view, QPointF(10, 74));
    EXPECT_EQ(view->frame().topLeft(), QPointF(10, 10));
}

TEST(ViewAlign, PlacesAgainstTheSuperview)
{
    View superview(QRectF(0, 0, 300, 200));
    auto *view = new View(QRectF(50, 50, 40, 20));
    superview.addSubview(view);
    // The distance is kept between the right edges: x = 300 - 40 - 10 = 250. The bottom works the
    // same way: y = 200 - 20 - 5 = 175.
    ViewAlign::alignSuperRight(view, 10);
    ViewAlign::alignSuperBottom(view, 5);
    EXPECT_EQ(view->frame(), QRectF(250, 175, 40, 20));
    ViewAlign::alignSuperLeft(view, 1.5f);
    ViewAlign::alignSuperTop(view, 2);
    EXPECT_EQ(view->frame(), QRectF(1.5, 2, 40, 20));
    ViewAlign::alignSuperCenterX(view);
    EXPECT_EQ(view->center().x(), 150.0);
    // Without a superview its size counts as 0.
    View loose(QRectF(0, 0, 40, 20));
    // With a width of 0 in place of the superview's, x = 0 - 40 - 10 = -50, which leaves the right
    // edge at -10.
    ViewAlign::alignSuperRight(&loose, 10);
    EXPECT_EQ(loose.frame().right(), -10.0);
}

TEST(ViewTraversing, FindsByPropertyAndSibling)
{
    OutletView view(QRectF(0, 0, 100, 100));
    auto *panel = new OutletView(QRectF(0, 0, 50, 50));
    view.addSubview(panel);
    view.panel = panel;
    auto *title = new View(QRectF(0, 0, 10, 10));
    panel->addSubview(title);
    panel->lblTitle = title;

    EXPECT_EQ(ViewTraversing::subview(&view, QStringLiteral("panel")), panel);
    // The outer view has this property but it is still null. The title hangs from the panel, and a
    // lookup by name does not go down into subviews.
    EXPECT_EQ(ViewTraversing::subview(&view, QStringLiteral("lblTitle")), nullptr);
    EXPECT_EQ(ViewTraversing::subview(&view, QStringLiteral("count")), nullptr);
    EXPECT_EQ(ViewTraversing::subview(&view, QString()), nullptr);
    // Dots and slashes both separate the parts, and a separator at the start adds no part, so all
    // three paths mean the panel and then its title.
    for (const QString &path : {QStringLiteral("panel.lblTitle"), QStringLiteral("/panel/lblTitle"), QStringLiteral(".panel.lblTitle")})
        EXPECT_EQ(ViewTraversing::viewAtPath(&view, path), title) << path.toStdString();
    // The first part already leads to a null property, so the walk ends with null instead of going
    // on from a view that is not there.
    EXPECT_EQ(ViewTraversing::viewAtPath(&view, QStringLiteral("lblTitle.panel")), nullptr);
    EXPECT_THROW(ViewTraversing::subview(&view, QStringLiteral("missing")), std::invalid_argument);

    auto *second = new View;
    auto *third = new View;
    view.addSubview(second);
    view.addSubview(third);
    // The subviews are panel, second and third, in that order, and siblings wrap round at both
    // ends: after the third comes the panel again.
    EXPECT_EQ(ViewTraversing::nextSibling(third), panel);
    EXPECT_EQ(ViewTraversing::prevSibling(panel), third);
    EXPECT_EQ(ViewTraversing::nextSibling(panel), second);
    // An only child has no sibling, so wrapping round does not hand back the view itself. A view
    // without a superview has none either.
    EXPECT_EQ(ViewTraversing::prevSibling(title), nullptr);
    EXPECT_EQ(ViewTraversing::nextSibling(&view), nullptr);
}

TEST(ViewTag, FindsByTagTextAndPath)
{
    View root;
    View *header = tagged(&root, QStringLiteral("header"));
    View *title = tagged(header, QStringLiteral("title"));
    View *deep = tagged(title, QStringLiteral("deep"));
    // This tag differs from the first only in case, so the lookup below has a near match it must
    // not return.
    tagged(&root, QStringLiteral("Header"));

    EXPECT_EQ(ViewTag::viewWithTagString(&root, QStringLiteral("header")), header);
    // A plain tag lookup sees direct subviews only. The title is one level further down and needs
    // a path.
    EXPECT_EQ(ViewTag::viewWithTagString(&root, QStringLiteral("title")), nullptr);
    struct Case
    {
        QString path;
        View *found;
    };
    const QList<Case> cases{
        {QStringLiteral("header.title.deep"), deep},
        {QStringLiteral("header..title."), title},
        {QString(), &root},
        {QStringLiteral("..."), &root},
        // Two levels down and not named on the way: not found.
        {QStringLiteral("header.deep"), nullptr},
    };
    // Empty parts of a path are skipped, so "header..title." walks header and then title, and a
    // path with no parts left gives the view the walk began at.
    for (const Case &c : cases)
        EXPECT_EQ(ViewTag::viewWithTagPath(&root, c.path), c.found) << c.path.toStdString();

    ViewTag::setTagString(header, QString());
    // Setting an empty tag clears it, and it reads back as a null string. The name space below
    // differs: an empty value there leaves the old one in place.
    EXPECT_TRUE(ViewTag::tagString(header).isNull());
    ViewTag::setNameSpace(header, QStringLiteral("ns"));
    ViewTag::setNameSpace(header, QString());
    EXPECT_EQ(ViewTag::nameSpace(header), QStringLiteral("ns"));
    EXPECT_EQ(ViewTag::tagClasses(header), nullptr);
    ViewTag::setTagClasses(header, {QStringLiteral("a")});
    // tagClasses hands out a pointer to the stored list, so appending through it changes the
    // view's own classes. Before any are set the pointer is null, so callers have to check it.
    ViewTag::tagClasses(header)->append(QStringLiteral("b"));
    EXPECT_EQ(*ViewTag::tagClasses(header), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(ViewTag::viewWithTagClass(&root, QStringLiteral("a")), nullptr);
}

TEST(ViewXib, FindsByIdAndReplacesPlaceholders)
{
    View root;
    auto *first = new View;
    auto *second = new View;
    auto *inner = new View;
    root.addSubview(first);
    root.addSubview(second);
    first->addSubview(inner);
    ViewXib::setId(first, QStringLiteral("cell"));
    ViewXib::setId(second, QStringLiteral("CELL"));
    ViewXib::setId(inner, QStringLiteral("deep"));
    // Ids are compared without regard to case, and both views match. The one added later is
    // returned. Unlike a plain tag lookup, the search also goes below the direct subviews.
    EXPECT_EQ(ViewXib::findViewById(&root, QStringLiteral("Cell")), second);
    EXPECT_EQ(ViewXib::findViewById(&root, QStringLiteral("deep")), inner);
    EXPECT_EQ(ViewXib::findViewById(&root, QStringLiteral("none")), nullptr);
    EXPECT_THROW(ViewXib::setId(first, QString()), std::invalid_argument);

    // A cell whose layout holds a placeholder for a view from another layout.
    Xib::registerFactory(QStringLiteral("ProgressPart"), [] { return new QZView(QRectF(0, 0, 80, 10)); });
    // Collects the views handed to the callback, so the test can tell that it ran exactly once and
    // with which view.
    QList<View *> handed;
    // Stands for a cell from a layout file. It keeps a pointer to the test's list because the
    // factory below creates it and the test has no other way into its callback.
    class Cell : public View
    {
    public:
        explicit Cell(QList<View *> *handed)
            : View(QRectF(0, 0, 320, 60))
            , m_handed(handed)
        {
        }
        // By the time this runs the factory has already put the stub into the cell, so it can be
        // found by id and swapped for the real view.
        void awakeFromNib() override
        {
            ViewFindSubViewOfPlaceHolder::findViewStubById(this, QStringLiteral("progress"),
                                                           [this](View *real) { m_handed->append(real); });
        }
        QList<View *> *m_handed;
    };
    Xib::registerFactory(QStringLiteral("TaskCell"), [&handed] {
        // The stub needs its id, the name of the layout to load and its place in the cell before
        // the factory returns, since the cell looks for it while waking.
        auto *cell = new Cell(&handed);
        auto *stub = new ViewStub(QRectF(10, 40, 300, 4));
        ViewXib::setId(stub, QStringLiteral("progress"));
        stub->setLoadXib(QStringLiteral("ProgressPart"));
        cell->addSubview(stub);
        return cell;
    });
    std::unique_ptr<View> cell(ViewXib::viewFromXib(QStringLiteral("TaskCell")));
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(qobject_cast<QZView *>(handed.first()) != nullptr, true);
    EXPECT_EQ(handed.first()->superview(), cell.get());
    // The loaded view was made 80 by 10 but takes over the frame of the stub it replaces. The stub
    // itself leaves the tree, so the cell has one subview and the id finds no placeholder any
    // more.
    EXPECT_EQ(handed.first()->frame(), QRectF(10, 40, 300, 4));
    EXPECT_EQ(cell->subviews(), QList<View *>{handed.first()});
    EXPECT_EQ(ViewFindSubViewOfPlaceHolder::findPlaceHolderViewById(cell.get(), QStringLiteral("progress")), nullptr);
    // The TaskCell factory holds a reference to the local list above, so it must not stay
    // registered once this test has ended.
    Xib::unregisterFactory(QStringLiteral("TaskCell"));
    Xib::unregisterFactory(QStringLiteral("ProgressPart"));
}

TEST(ViewLook, CornersBordersBackgroundsAndOutlines)
{
    View root(QRectF(0, 0, 100, 100));
    auto *pill = new View(QRectF(0, 0, 100, 40));
    root.addSubview(pill);
    // The radius is half the height: 40 / 2 = 20. The border's colour and width come along without
    // being asked for.
    ViewRoundCorner::enableRoundCorner(pill);
    EXPECT_EQ(pill->cornerRadius(), 20.0);
    EXPECT_TRUE(pill->clipsToBounds());
    EXPECT_EQ(pill->borderColor(), QColor(Qt::white));
    EXPECT_EQ(pill->borderWidth(), 1.2);
    // The radius is taken once.
    pill->setFrame(QRectF(0, 0, 100, 80));
    EXPECT_EQ(pill->cornerRadius(), 20.0);
    // The view is 80 high by now, so working the radius out again would give 40. Only the border
    // may change here. Hex d2 is 210.
    ViewRoundCorner::enableBorderColor(pill, QStringLiteral("#d2d2d2"), 0.5);
    EXPECT_EQ(pill->borderColor(), QColor(210, 210, 210));
    EXPECT_EQ(pill->cornerRadius(), 20.0);

    // Only the top corners rounded: the mask leaves the top-left corner out, not the bottom-left.
    auto *card = new View(QRectF(0, 0, 100, 100));
    card->setBackgroundColor(Qt::black);
    root.setBackgroundColor(Qt::white);
    root.addSubview(card);
    ViewRoundCorner::enableRoundCornerWithRectCorner(card, ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight, 20);
    const QImage shot = ViewScreenShot::screenshot(&root);
    EXPECT_FALSE(shot.hasAlphaChannel());
    // With a radius of 20 the corner's arc is centred at (20, 20). The pixel (1, 1) is about 26
    // away from it and so outside the mask, where the light ground shows. The thresholds leave
    // room for smoothed edges.
    EXPECT_GT(shot.pixelColor(1, 1).lightness(), 200);
    EXPECT_LT(shot.pixelColor(1, 98).lightness(), 50);
    EXPECT_LT(shot.pixelColor(50, 50).lightness(), 50);

    // Background pictures go behind the subviews in an image view made once.
    QImage tile(2, 2, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::red);
    // Without a mode the picture is tiled. Passing 1, as further down, stretches it.
    ViewBackground::setBackgroundImage(card, Image(tile));
    // Fetched once and read again after later calls, which works only as long as the same image
    // view is used for each new picture.
    ImageView *behind = ViewBackground::bgImageView(card);
    EXPECT_EQ(card->subviews().first(), behind);
    EXPECT_EQ(behind->frame(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(behind->image().resizingMode(), Image::ResizingMode::Tile);
    ViewBackground::setBackgroundImage(card, Image(tile), 1);
    EXPECT_EQ(behind->image().resizingMode(), Image::ResizingMode::Stretch);
    // A null picture empties the background, while the image view stays in place and still reports
    // stretching.
    ViewBackground::setBackgroundImage(card, Image(), 7);
    EXPECT_EQ(behind->image().resizingMode(), Image::ResizingMode::Stretch);
    EXPECT_TRUE(ViewBackground::backgroundImage(card).isNull());

    // Outlines: recursive marks every descendant and not the view; a leaf stays as it is.
    View leaf;
    ViewDebug::drawDebugRecursive(&leaf, true);
    EXPECT_EQ(leaf.borderWidth(), 0.0);
    ViewDebug::drawDebugRecursive(&root, true);
    EXPECT_EQ(root.borderWidth(), 0.0);
    // This image view sits inside the card, two levels below the root, so the outline has gone
    // deeper than the direct subviews.
    EXPECT_EQ(behind->borderWidth(), 0.8);
    // The colour differs from call to call, so its fixed opacity is the part that can be checked.
    EXPECT_FLOAT_EQ(ColorRandom::randomColor().alphaF(), 0.8f);

    Label label;
    ViewConfigUI::setCommonFontColorGray(&label, true);
    EXPECT_EQ(label.textColor(), QColor(82, 83, 84));
    // The root is no label, so the font colour call has nothing to set. With false the background
    // call leaves the white from above, and only true brings the grey.
    ViewConfigUI::setCommonFontColorGray(&root, true);
    ViewConfigUI::setCommonBackgroundColor(&root, false);
    EXPECT_EQ(root.backgroundColor(), QColor(Qt::white));
    ViewConfigUI::setCommonBackgroundColor(&root, true);
    EXPECT_EQ(root.backgroundColor(), QColor(235, 235, 241));
}

TEST(ViewManipulation, RemovedSubviewsGoUnlessAddedAgain)
{
    // A QPointer turns null when its object is deleted, so it can tell a view that is gone from
    // one that was only taken out of the tree.
    View root;
    QPointer<View> dropped = new View;
    QPointer<View> kept = new View;
    root.addSubview(dropped);
    root.addSubview(kept);
    View other;
    ViewManipulation::removeAllSubviews(&root);
    EXPECT_TRUE(root.subviews().isEmpty());
    // Removed views are deleted only when events are processed. Adding this one to another view
    // before that saves it, so the call has to come before processEvents.
    other.addSubview(kept);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dropped.isNull());
    EXPECT_FALSE(kept.isNull());
}

TEST(LabelSize, HeightFollowsTheText)
{
    const QFont font = Font::systemFont(14);
    const double line = Label::sizeWithFont(QStringLiteral("Hg"), font, QSizeF()).height();
    // The text grows word by word until it wraps at a width of 200, so the test holds whatever
    // font the machine provides.
    QString text = QStringLiteral("word");
    while (Label::sizeWithFont(text, font, QSizeF(200, 0)).height() < line * 2)
        text += QStringLiteral(" word");
    // The later checks count on exactly two lines, so the test stops here if the font does not
    // measure that way.
    ASSERT_EQ(Label::sizeWithFont(text, font, QSizeF(200, 0)).height(), line * 2);

    Label label(QRectF(0, 0, 200, 10));
    label.setFont(font);
    LabelSize::setSmartText(&label, text);
    // The label keeps its width and becomes as high as its text, with 5 to spare. The MinSize
    // variant below fits the text without that extra.
    EXPECT_EQ(label.frame(), QRectF(0, 0, 200, line * 2 + 5));
    EXPECT_EQ(label.text(), text);
    LabelSize::setSmartTextMinSize(&label, QStringLiteral("word"));
    EXPECT_EQ(label.frame().height(), line);
    // The label holds the one-word text by now, so the size must come from the text passed in,
    // wrapped at the label's width.
    EXPECT_EQ(LabelSize::sizeWithText(&label, text), QSizeF(200, line * 2));
}

#include "ViewGeometryTest.moc"
