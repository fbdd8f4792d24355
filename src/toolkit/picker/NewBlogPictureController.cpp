/*
 * Keeps the chosen pictures in two parallel lists, compressed pictures and thumbnails, and shows
 * the thumbnails in a grid. New pictures are read and compressed in the background, gathered in a
 * shared list and handed to append, which extends both lists and reloads the grid. Cells know
 * their picture only by its index, held as the delete button's tag, so a change to the lists must
 * be followed by a reload. Both lists must change together, as one index serves for both.
 */
#include "toolkit/picker/NewBlogPictureController.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/foundation/KvAsync.h"
#include "toolkit/image/ImageCompress.h"
#include "toolkit/picker/NewBlogPictureCell.h"

#include <QImageReader>

#include <cmath>
#include <memory>

namespace {

const QString pictureCellIdentifier = QStringLiteral("NewBlogPictureCell");
// An album picture is read at most this large on its longer side, as a full-screen image.
constexpr int fullScreenSide = 1334;

// Gives a null image when the file cannot be read, which loadAssets checks for.
QImage readFullScreen(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The limit is a square box, so it holds whichever way the picture is turned afterwards. 4000
    // × 3000 becomes 1334 × 1000; smaller pictures, and those whose size the reader cannot tell,
    // are read as they are.
    if (size.isValid() && std::max(size.width(), size.height()) > fullScreenSide)
        reader.setScaledSize(size.scaled(fullScreenSide, fullScreenSide, Qt::KeepAspectRatio));
    return reader.read();
}

// The asset's own thumbnail: the centre square, thumbnail-sized.
QImage squareThumbnail(const QImage &image, int side)
{
    // Scaled until the shorter side fits, then cut in the middle: for a side of 100, a picture of
    // 400 × 300 becomes 133 × 100 and is cut from x = 16.
    const QImage filled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return filled.copy((filled.width() - side) / 2, (filled.height() - side) / 2, side, side);
}

} // namespace

NewBlogPictureController::NewBlogPictureController(QObject *parent)
    : ViewController(parent)
{
}

NewBlogPictureController::~NewBlogPictureController() = default;

CollectionView *NewBlogPictureController::collectionView()
{
    // Called for its effect: loadView sets the member returned below.
    view();
    return m_collectionView;
}

TableViewCell *NewBlogPictureController::makePictureRow(const QString &reuseIdentifier)
{
    auto *row = new TableViewCell(TableViewCell::CellStyle::Default, reuseIdentifier);
    row->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // The same grid is handed over at each call, so only one row can hold it at a time.
    View *grid = view();
    grid->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // Laid over the whole row as it stands now, so that the row's resizing keeps it as wide
    // as the row: a grid wider than its row spreads its items past the row's right edge.
    grid->setFrame(row->contentView()->bounds());
    row->contentView()->addSubview(grid);
    return row;
}

void NewBlogPictureController::loadView()
{
    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize(QSizeF(itemSide, itemSide));
    layout->setMinimumInteritemSpacing(spacing);
    layout->setMinimumLineSpacing(spacing);
    layout->setSectionInset(QMarginsF(spacing, spacing, spacing, spacing));
    m_collectionView = new CollectionView(QRectF(0, 0, 375, 200), layout);
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->setAccessibilityLabel(QStringLiteral("图片"));
    m_collectionView->registerNib([] { return new NewBlogPictureCell; }, pictureCellIdentifier);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    setView(m_collectionView);
}

Image NewBlogPictureController::compressed(const Image &image)
{
    // The picture is encoded to fit the limits and decoded again, so what is kept is what the JPEG
    // holds. If that fails the result is a null image, which both callers drop.
    const QByteArray data = ImageCompress::dataWithMaxFileSize(image, maxFileSize, maxSide);
    return Image(QImage::fromData(data, "JPEG"));
}

void NewBlogPictureController::addImage(const Image &image, std::function<void()> completion)
{
    // Shared by the two functions below: the first fills it and the second reads it. A picture
    // that fails leaves it empty, and the completion is still called.
    auto result = std::make_shared<QList<std::pair<Image, Image>>>();
    // Held weakly: if the controller is gone when the work ends, neither the lists nor the
    // completion are touched.
    QPointer<NewBlogPictureController> self(this);
    KvAsync::background(
        [image, result] {
            const Image picture = compressed(image);
            if (picture.toImage().isNull())
                return;
            // Scaled from the picture as given, not from the compressed copy.
            result->append({picture, ImageCompress::imageWithScaledToSize(image, QSizeF(thumbnailSide, thumbnailSide))});
        },
        [self, result, completion] {
            if (!self)
                return;
            self->append(*result);
            if (completion)
                completion();
        });
}

void NewBlogPictureController::loadAssets(const QList<XPAssetPtr> &assets, std::function<void()> completion)
{
    // The paths are taken out before the work starts, so the background function uses no asset
    // objects. Null assets are skipped.
    QStringList paths;
    for (const XPAssetPtr &asset : assets) {
        if (asset)
            paths.append(asset->path());
    }
    auto result = std::make_shared<QList<std::pair<Image, Image>>>();
    QPointer<NewBlogPictureController> self(this);
    KvAsync::background(
        [paths, result] {
            for (const QString &path : paths) {
                const QImage full = readFullScreen(path);
                // One unreadable file is left out without stopping the others, which keep their
                // order.
                if (full.isNull())
                    continue;
                const Image picture = compressed(Image(full));
                if (picture.toImage().isNull())
                    continue;
                result->append({picture, Image(squareThumbnail(full, int(thumbnailSide)))});
            }
        },
        [self, result, completion] {
            if (!self)
                return;
            self->append(*result);
            if (completion)
                completion();
        });
}

void NewBlogPictureController::append(const QList<std::pair<Image, Image>> &added)
{
    for (const auto &[picture, thumbnail] : added) {
        m_pictures.append(picture);
        m_thumbnails.append(thumbnail);
    }
    // Pictures may arrive before the grid is made; they are then only stored.
    if (m_collectionView)
        m_collectionView->reloadData();
}

void NewBlogPictureController::deleteAt(Button *sender)
{
    // No sender counts as -1 and is turned away with any index outside the list.
    const qint64 index = sender ? sender->tag() : -1;
    if (index < 0 || index >= m_pictures.size())
        return;
    m_pictures.removeAt(index);
    m_thumbnails.removeAt(index);
    // Needed for more than the look: after item 1 goes, the old item 2 becomes item 1, and its
    // button must get the new tag.
    if (m_collectionView)
        m_collectionView->reloadData();
}

QSizeF NewBlogPictureController::contentSize() const
{
    const auto count = m_thumbnails.size();
    if (count == 0)
        return QSizeF(375, 0);
    // Rounds up, so a row begun counts whole: with 4 columns, 5 pictures would take 2 rows.
    const auto rows = (count + columns - 1) / columns;
    // Gaps lie between rows only, and the last term is the inset above and below. One row thus
    // takes itemSide plus twice the spacing.
    return QSizeF(375, double(rows) * itemSide + double(rows - 1) * spacing + 2 * spacing);
}

int NewBlogPictureController::numberOfItems(CollectionView *, int)
{
    return int(m_thumbnails.size());
}

CollectionViewCell *NewBlogPictureController::cellForItem(CollectionView *collection, const IndexPath &indexPath)
{
    auto *cell = static_cast<NewBlogPictureCell *>(collection->dequeueReusableCell(pictureCellIdentifier, indexPath));
    // An index past the end gives an empty image.
    cell->iv()->setImage(m_thumbnails.value(indexPath.item()));
    cell->btnDelete()->setTag(indexPath.item());
    // A reused cell still carries the handler from its last use; without this, one press would
    // delete more than one picture.
    cell->btnDelete()->removeTarget(this);
    cell->btnDelete()->addTarget(this, Control::TouchUpInside,
                                 [this](Control *sender) { deleteAt(static_cast<Button *>(sender)); });
    return cell;
}

void NewBlogPictureController::didSelectItem(CollectionView *, const IndexPath &indexPath)
{
    // The delegate gets the compressed pictures, all of them, with the index of the one chosen.
    if (NewBlogPictureControllerDelegete *target = delegate())
        target->newBlogPictureController(this, indexPath.item(), m_pictures);
}
