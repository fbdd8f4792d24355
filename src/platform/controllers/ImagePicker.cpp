#include "platform/controllers/ImagePicker.h"

#include "platform/AppPaths.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <cmath>
#include <optional>

namespace {

constexpr int columns = 4;
constexpr double gap = 2;

std::optional<QString> &folderOverride()
{
    static std::optional<QString> folder;
    return folder;
}

QStringList picturesIn(const QString &folder)
{
    QStringList filters;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    QDir dir(folder);
    QStringList result;
    for (const QString &name : dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name))
        result << dir.filePath(name);
    return result;
}

// The grid of pictures: a tap on one picks it.
class PhotoGrid final : public ViewController
{
public:
    explicit PhotoGrid(ImagePicker *picker)
        : m_picker(picker)
    {
    }

protected:
    void viewDidLoad() override
    {
        View *root = view();
        const QStringList paths = m_picker ? m_picker->photoPaths() : QStringList();
        const double side = (root->bounds().width() - gap * (columns - 1)) / columns;
        for (int i = 0; i < paths.size(); ++i) {
            const QRectF frame((i % columns) * (side + gap), (i / columns) * (side + gap), side, side);
            if (frame.bottom() > Device::screenBounds().height())
                break;
            auto *cell = new Control(frame);
            auto *thumbnail = new ImageView(QRectF(QPointF(0, 0), frame.size()));
            thumbnail->setContentMode(View::ContentMode::ScaleAspectFill);
            thumbnail->setClipsToBounds(true);
            thumbnail->setUserInteractionEnabled(false);
            QImageReader reader(paths.at(i));
            reader.setAutoTransform(true);
            const QSize size = reader.size();
            if (size.isValid())
                reader.setScaledSize(size.scaled(QSize(int(side) * 2, int(side) * 2), Qt::KeepAspectRatioByExpanding));
            thumbnail->setImage(Image(reader.read(), 2.0));
            cell->addSubview(thumbnail);
            cell->setAccessibilityLabel(QFileInfo(paths.at(i)).fileName());
            QPointer<ImagePicker> picker = m_picker;
            cell->addTarget(this, Control::TouchUpInside, [picker, i](Control *) {
                if (picker)
                    picker->pickPhotoAt(i);
            });
            root->addSubview(cell);
        }
    }

private:
    QPointer<ImagePicker> m_picker;
};

} // namespace

bool ImagePicker::isSourceTypeAvailable(SourceType type)
{
    if (type == SourceType::Camera)
        return false;
    const QString folder = photoLibraryFolder();
    return !folder.isEmpty() && QDir(folder).exists();
}

QString ImagePicker::photoLibraryFolder()
{
    if (folderOverride())
        return *folderOverride();
    const QByteArray fromEnvironment = qgetenv("LUMORA_PICTURES");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    // One photo library for the whole app: what "save to album" writes, the pickers offer.
    return AppPaths::documentsFile(QStringLiteral("Pictures"));
}

void ImagePicker::setPhotoLibraryFolder(const QString &path)
{
    // An empty path goes back to the usual folder.
    if (path.isEmpty())
        folderOverride().reset();
    else
        folderOverride() = path;
}

ImagePicker::ImagePicker(QObject *parent)
    : NavigationController(nullptr, parent)
{
    auto *grid = new PhotoGrid(this);
    grid->setTitle(QStringLiteral("照片"));
    QPointer<ImagePicker> self(this);
    grid->navigationItem()->setRightBarButtonItem(
        new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            if (self)
                self->cancel();
        }));
    setViewControllers({grid});
}

ImagePicker::~ImagePicker() = default;

void ImagePicker::setSourceType(SourceType type)
{
    if (!isSourceTypeAvailable(type))
        return;
    m_sourceType = type;
    if (ViewController *grid = viewControllers().value(0))
        grid->setTitle(type == SourceType::SavedPhotosAlbum ? QStringLiteral("相机胶卷") : QStringLiteral("照片"));
}

QStringList ImagePicker::photoPaths() const
{
    if (!isSourceTypeAvailable(m_sourceType))
        return {};
    return picturesIn(photoLibraryFolder());
}

void ImagePicker::pickPhotoAt(int index)
{
    const QStringList paths = photoPaths();
    if (index < 0 || index >= paths.size())
        return;
    QImageReader reader(paths.at(index));
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    MediaInfo info;
    info.path = paths.at(index);
    info.originalImage = Image(picture);
    if (m_allowsEditing) {
        const int side = std::min(picture.width(), picture.height());
        info.editedImage = Image(picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side));
    }
    m_delegate.tell(&Delegate::didFinishPickingMediaWithInfo, this, info);
}

void ImagePicker::cancel()
{
    m_delegate.tell(&Delegate::didCancel, this);
}
