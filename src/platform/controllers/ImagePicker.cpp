#include "platform/controllers/ImagePicker.h"

#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/VXProgressHUD.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/media/CameraFeed.h"
#include "platform/media/MediaModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureFile.h"
#include "platform/ui/StringTable.h"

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

// A picked picture is read at most this large on its longer side: enough for any screen that
// shows or sends it, and a picture of 8000 × 8000 is never decoded whole.
constexpr int kPickedSide = 2048;

// The files whose names and first bytes both say picture: a note named "photo.jpg" is left out
// rather than shown as an empty tile.
QStringList picturesIn(const QString &folder)
{
    QStringList filters;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    QDir dir(folder);
    QStringList result;
    for (const QString &name : dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name)) {
        if (PictureFile::isPicture(dir.filePath(name)))
            result << dir.filePath(name);
    }
    return result;
}

// A line of the empty library's notice; its text comes from the string table, the text being
// its own key.
Label *noticeLabel(const QString &key, const QFont &font, double width)
{
    const QString text = StringTable::localizedString(key);
    auto *label = new Label;
    label->setText(text);
    label->setFont(font);
    label->setTextColor(QColor(153, 153, 153));
    label->setTextAlignment(Qt::AlignHCenter);
    label->setNumberOfLines(5);
    label->setFrame(QRectF(QPointF(0, 0), label->sizeThatFits(QSizeF(width, 0))));
    label->setAccessibilityLabel(text);
    return label;
}

// What an empty library shows in place of the grid, as the multi-picker's album list does.
void showNoPhotosNotice(View *root)
{
    const double width = root->bounds().width() - 40;
    const QPointF middle = root->bounds().center();
    Label *title = noticeLabel(QStringLiteral("No Photos or Videos"), Font::systemFont(26), width);
    title->setCenter(QPointF(middle.x(), middle.y() - 10 - title->bounds().height() / 2));
    root->addSubview(title);
    Label *message = noticeLabel(QStringLiteral("You can sync photos and videos onto your iPhone using iTunes."),
                                 Font::systemFont(18), width);
    message->setCenter(QPointF(middle.x(), middle.y() + 10 + message->bounds().height() / 2));
    root->addSubview(message);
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
        if (paths.isEmpty()) {
            showNoPhotosNotice(root);
            return;
        }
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
            loadThumbnail(thumbnail, paths.at(i), int(side) * 2);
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
    // Decoded off the main thread, so that a large picture never holds the window still; the
    // tile shows it when it comes, if the tile is still there.
    static void loadThumbnail(ImageView *tile, const QString &path, int pixels)
    {
        QPointer<ImageView> target(tile);
        Dispatch::runInBackground([target, path, pixels] {
            const QImage picture = PictureFile::read(path, pixels, false);
            Dispatch::postToMain([target, picture] {
                if (target && !picture.isNull())
                    target->setImage(Image(picture, 2.0));
            });
        });
    }

    QPointer<ImagePicker> m_picker;
};

QImage &standInCameraPicture()
{
    static QImage picture;
    return picture;
}

// The camera: a viewfinder over the whole screen and a shutter button under it. With the
// stand-in camera the viewfinder shows the picture the shutter hands over.
class CameraShutterScreen final : public ViewController
{
public:
    explicit CameraShutterScreen(ImagePicker *picker)
        : m_picker(picker)
    {
    }

    void capture()
    {
        if (!standInCameraPicture().isNull()) {
            if (m_picker)
                m_picker->finishPicking(standInCameraPicture(), QString());
            return;
        }
        if (m_camera && m_camera->isReadyForCapture())
            m_camera->capture();
    }

protected:
    void viewDidLoad() override
    {
        View *root = view();
        const QRectF bounds = root->bounds();
        constexpr double shutterHeight = 64;
        m_viewfinder = new ImageView(QRectF(0, 0, bounds.width(), bounds.height() - shutterHeight));
        m_viewfinder->setContentMode(View::ContentMode::ScaleAspectFit);
        m_viewfinder->setBackgroundColor(Qt::black);
        m_viewfinder->setAccessibilityLabel(QStringLiteral("取景"));
        root->addSubview(m_viewfinder);
        auto *shutter = new Button(QRectF(0, bounds.height() - shutterHeight, bounds.width(), shutterHeight));
        shutter->setTitle(QStringLiteral("拍照"));
        shutter->setTitleColor(Qt::black);
        shutter->setAccessibilityLabel(QStringLiteral("拍照"));
        shutter->addTarget(this, Control::TouchUpInside, [this](Control *) { capture(); });
        root->addSubview(shutter);
        if (!standInCameraPicture().isNull()) {
            m_viewfinder->setImage(Image(standInCameraPicture()));
            return;
        }
        MediaModule *media = MediaModule::shared();
        m_camera = media ? media->createCamera(this) : nullptr;
        if (!m_camera)
            return;
        QObject::connect(m_camera, &CameraFeed::frame, this, [this](const QImage &picture) {
            if (m_viewfinder)
                m_viewfinder->setImage(Image(picture));
        });
        QObject::connect(m_camera, &CameraFeed::captured, this, [this](const QImage &picture) {
            if (m_picker && !picture.isNull())
                m_picker->finishPicking(picture, QString());
        });
    }

    void viewDidAppear(bool animated) override
    {
        ViewController::viewDidAppear(animated);
        if (m_camera)
            m_camera->start();
    }

    void viewWillDisappear(bool animated) override
    {
        ViewController::viewWillDisappear(animated);
        if (m_camera)
            m_camera->stop();
    }

private:
    QPointer<ImagePicker> m_picker;
    QPointer<ImageView> m_viewfinder;
    CameraFeed *m_camera = nullptr;
};

} // namespace

void ImagePicker::setStandInCamera(const QImage &picture)
{
    standInCameraPicture() = picture;
}

QImage ImagePicker::standInCamera()
{
    return standInCameraPicture();
}

bool ImagePicker::isSourceTypeAvailable(SourceType type)
{
    if (type == SourceType::Camera) {
        if (!standInCameraPicture().isNull())
            return true;
        MediaModule *media = MediaModule::shared();
        return media && media->hasCamera();
    }
    // The library is there even before anything was put in it: a missing folder is an empty
    // library, which the picker shows as such.
    return !photoLibraryFolder().isEmpty();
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
    showSource();
}

void ImagePicker::showSource()
{
    ViewController *screen = nullptr;
    if (m_sourceType == SourceType::Camera) {
        screen = new CameraShutterScreen(this);
        screen->setTitle(QStringLiteral("拍照"));
    } else {
        screen = new PhotoGrid(this);
        screen->setTitle(m_sourceType == SourceType::SavedPhotosAlbum ? QStringLiteral("相机胶卷") : QStringLiteral("照片"));
    }
    QPointer<ImagePicker> self(this);
    auto *cancel = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
        if (self)
            self->cancel();
    });
    // The picker's way out: Escape cancels it as the button does.
    NavigationBar::markAsBack(cancel);
    screen->navigationItem()->setRightBarButtonItem(cancel);
    setViewControllers({screen});
}

ImagePicker::~ImagePicker() = default;

void ImagePicker::setSourceType(SourceType type)
{
    if (!isSourceTypeAvailable(type))
        return;
    const bool cameraChanges = (type == SourceType::Camera) != (m_sourceType == SourceType::Camera);
    m_sourceType = type;
    if (cameraChanges) {
        showSource();
    } else if (ViewController *grid = viewControllers().value(0)) {
        grid->setTitle(type == SourceType::SavedPhotosAlbum ? QStringLiteral("相机胶卷") : QStringLiteral("照片"));
    }
}

QStringList ImagePicker::photoPaths() const
{
    if (m_sourceType == SourceType::Camera || !isSourceTypeAvailable(m_sourceType))
        return {};
    return picturesIn(photoLibraryFolder());
}

void ImagePicker::pickPhotoAt(int index)
{
    const QStringList paths = photoPaths();
    if (index < 0 || index >= paths.size() || m_reading)
        return;
    // Read off the main thread: a large picture takes a while even decoded small. Taps on
    // other pictures meanwhile wait for this one.
    m_reading = true;
    VXProgressHUD::show();
    const QString path = paths.at(index);
    QPointer<ImagePicker> self(this);
    Dispatch::runInBackground([self, path] {
        const QImage picture = PictureFile::read(path, kPickedSide, true);
        Dispatch::postToMain([self, path, picture] {
            VXProgressHUD::dismiss();
            if (!self)
                return;
            self->m_reading = false;
            // A file cut short or not decodable is refused here, before anyone uploads what
            // little of it would show.
            if (picture.isNull()) {
                VXProgressHUD::showErrorNowWithStatus(unreadablePictureText());
                return;
            }
            self->finishPicking(picture, path);
        });
    });
}

QString ImagePicker::unreadablePictureText()
{
    return QStringLiteral("该图片无法读取，请选择其他图片");
}

void ImagePicker::takePicture()
{
    if (m_sourceType != SourceType::Camera)
        return;
    if (auto *camera = dynamic_cast<CameraShutterScreen *>(viewControllers().value(0)))
        camera->capture();
}

void ImagePicker::finishPicking(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        return;
    MediaInfo info;
    info.path = path;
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
