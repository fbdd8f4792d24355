#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"

#include <QImage>
#include <QStringList>

#include <functional>

// Picks one picture from the photo library, a folder of pictures on this machine, or takes
// one with the camera where the machine has a video input. With editing allowed, the edited
// picture is the largest centred square.
class ImagePicker : public NavigationController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImagePicker)

public:
    enum class SourceType { PhotoLibrary = 0, Camera = 1, SavedPhotosAlbum = 2 };

    struct MediaInfo
    {
        Image originalImage;
        // Null unless editing is allowed.
        Image editedImage;
        // The file the picture came from.
        QString path;
    };

    // Optional operations of the delegate; an empty one does not answer.
    struct Delegate
    {
        std::function<void(ImagePicker *, const MediaInfo &)> didFinishPickingMediaWithInfo;
        std::function<void(ImagePicker *)> didCancel;
    };

    // The camera while the machine has a video input (or a stand-in camera is set); the
    // library and the saved photos always, empty while their folder is missing.
    static bool isSourceTypeAvailable(SourceType type);
    // A stand-in camera that "takes" this picture, so that the camera paths run on machines
    // without one; a null picture takes the stand-in away again.
    static void setStandInCamera(const QImage &picture);
    static QImage standInCamera();
    // LUMORA_PICTURES when set, else the "Pictures" folder of the documents folder, unless set here.
    static QString photoLibraryFolder();
    static void setPhotoLibraryFolder(const QString &path);

    explicit ImagePicker(QObject *parent = nullptr);
    ~ImagePicker() override;

    SourceType sourceType() const { return m_sourceType; }
    // A source that is not available is refused.
    void setSourceType(SourceType type);
    bool allowsEditing() const { return m_allowsEditing; }
    void setAllowsEditing(bool allows) { m_allowsEditing = allows; }

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }

    // The pictures offered, in the order shown.
    QStringList photoPaths() const;
    // As a tap on a picture, on the camera's shutter, or on the cancel button. A picture of
    // the library is read in the background and handed over when read; one that cannot be
    // read whole is refused with unreadablePictureText() and the picker stays.
    void pickPhotoAt(int index);
    static QString unreadablePictureText();
    void takePicture();
    void cancel();
    // The camera delivers what it took.
    void finishPicking(const QImage &picture, const QString &path);

private:
    void showSource();

    SourceType m_sourceType = SourceType::PhotoLibrary;
    bool m_allowsEditing = false;
    // A picked picture is being read.
    bool m_reading = false;
    GuardedDelegate<Delegate> m_delegate;
};
