/*
 * Builds one button per page inside a scrolling grid, with a toolbar above it. viewDidLoad creates
 * the tiles once and fills each from the thumbnail cache or, failing that, through the render
 * queue; layoutTiles only positions them and runs again on later layouts. Taps are passed to the
 * delegate, and the controller does not close itself.
 */
#include "platform/pdf/PdfThumbsController.h"

#include "platform/pdf/PdfRenderQueue.h"
#include "platform/pdf/PdfThumbCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <QImage>
#include <QPointer>

#include <algorithm>

namespace {
// Serves as both the render size and the cache key, so lookup and store must use the same value.
// Its height is the tile's 130 less the 20 kept for the page number.
const QSize kThumbPixels(90, 110);
} // namespace

PdfThumbsController::PdfThumbsController(const PdfFileDocument::Ptr &document, QObject *parent)
    : ViewController(parent)
    , m_document(document)
{
}

PdfThumbsController::~PdfThumbsController() = default;

void PdfThumbsController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(QColor(128, 128, 128));
    // The toolbar takes the top 64; a root view shorter than that gives a grid of height zero, not
    // a negative one.
    m_grid = new ScrollView(QRectF(0, 64, root->bounds().width(), std::max(0.0, root->bounds().height() - 64)));
    m_grid->setAlwaysBounceVertical(true);
    m_grid->setBackgroundColor(Qt::transparent);
    root->addSubview(m_grid);
    m_mainToolbar = new ThumbsMainToolbar(QRectF(0, 0, root->bounds().width(), 64), title());
    m_mainToolbar->setDelegate(this);
    root->addSubview(m_mainToolbar);
    const int count = m_document ? m_document->pageCount() : 0;
    QPointer<PdfThumbsController> self(this);
    for (int page = 1; page <= count; ++page) {
        auto *tile = new Button(QRectF(0, 0, kTileWidth, kTileHeight));
        tile->setTitle(QString::number(page));
        tile->setTitleColor(Qt::white);
        tile->titleLabel()->setFont(Font::systemFont(12));
        // The two insets split the tile: the picture keeps clear of the bottom 20, and the number
        // keeps clear of the top 110.
        tile->setImageEdgeInsets(QMarginsF(0, 0, 0, 20));
        tile->setTitleEdgeInsets(QMarginsF(0, kTileHeight - 20, 0, 0));
        tile->addTarget(this, Control::TouchUpInside, [self, page](Control *) {
            if (!self)
                return;
            // The page is reported before the dismissal. The owner may destroy this controller
            // while handling it, hence the second check of self.
            self->m_delegate.tell(&Delegate::gotoPage, self.data(), page);
            if (self)
                self->m_delegate.tell(&Delegate::dismissThumbsViewController, self.data());
        });
        m_grid->addSubview(tile);
        m_tiles.append(tile);
        const QString guid = m_document->guid();
        const QImage cached = PdfThumbCache::shared()->thumb(guid, page, kThumbPixels);
        if (!cached.isNull()) {
            tile->setImage(Image(cached));
            continue;
        }
        QPointer<Button> target(tile);
        // The tile is the receiver, so once it is destroyed its picture is neither stored nor
        // shown.
        PdfRenderQueue::shared()->render(m_document, page, kThumbPixels, tile, [target, guid, page](const QImage &image) {
            PdfThumbCache::shared()->store(guid, page, kThumbPixels, image);
            if (target)
                target->setImage(Image(image));
        });
    }
    // Until this runs, the tiles all lie on top of each other at the grid's origin.
    layoutTiles();
}

void PdfThumbsController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    View *root = viewIfLoaded();
    if (!root || !m_grid)
        return;
    m_mainToolbar->setFrame(QRectF(0, 0, root->bounds().width(), 64));
    m_grid->setFrame(QRectF(0, 64, root->bounds().width(), std::max(0.0, root->bounds().height() - 64)));
    layoutTiles();
}

void PdfThumbsController::layoutTiles()
{
    const double width = m_grid->bounds().width();
    // A width of 375 gives 367 / 108, so 3 columns, and the remaining 75 is split into 4 gaps of
    // 18.75. At least one column is kept, as the count is a divisor below.
    const int columns = std::max(1, int((width - 8) / (kTileWidth + 8)));
    const double gap = (width - columns * kTileWidth) / (columns + 1);
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        m_tiles.at(i)->setFrame(QRectF(gap + column * (kTileWidth + gap), 8 + row * (kTileHeight + 8), kTileWidth, kTileHeight));
    }
    // Rounds up so that a partly filled last row counts: 10 tiles in 3 columns make 4 rows and a
    // content height of 8 + 4 * 138 = 560.
    const int rows = (int(m_tiles.size()) + columns - 1) / columns;
    m_grid->setContentSize(QSizeF(width, 8 + rows * (kTileHeight + 8)));
}

void PdfThumbsController::tappedInToolbarDoneButton(ThumbsMainToolbar *, Button *)
{
    m_delegate.tell(&Delegate::dismissThumbsViewController, this);
}
