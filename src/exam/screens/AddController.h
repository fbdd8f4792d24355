#pragma once

#include "exam/screens/ImageAddController.h"
#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Image.h"
#include "toolkit/picker/XPAsset.h"

#include <QPointer>
#include <QVariantMap>

class AddController;
class ContentAddController;
class View;
struct Notification;

// The composer's owner: it uploads and posts what the composer hands over, and closes it.
class AddControllerDelegate
{
public:
    virtual ~AddControllerDelegate() = default;
    // {"AddContent": the text as typed, "AddImages": the upload pictures in grid order}.
    virtual void addController(AddController *controller, const QVariantMap &add) = 0;
    virtual void addControllerCancel(AddController *controller) = 0;
};

// "情景记录": one scenario-training record, a text and one to nine photos from the camera or
// the photo library. It checks the pictures and hands text and pictures to its delegate;
// the send button stays off until the delegate turns it on again.
class AddController final : public ViewController, public ImageAddControllerDelegete
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddController)

public:
    static constexpr qsizetype maxPictures = 9;
    static constexpr double toolBarHeight = 44;
    static inline const QString AddContent = QStringLiteral("AddContent");
    static inline const QString AddImages = QStringLiteral("AddImages");

    explicit AddController(QObject *parent = nullptr);
    ~AddController() override;
    static AddController *loadFromSB() { return new AddController; }

    AddControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AddControllerDelegate *delegate) { m_delegate.reset(delegate); }
    // Taken into the grid when the page loads; assets win when both are set.
    Image withImage() const { return m_withImage; }
    void setWithImage(const Image &image) { m_withImage = image; }
    QList<XPAssetPtr> withAssets() const { return m_withAssets; }
    void setWithAssets(const QList<XPAssetPtr> &assets) { m_withAssets = assets; }

    ContentAddController *contentAddController() const { return m_contentAddController; }
    ImageAddController *imageAddController() const;
    View *toolBar() const;

    void actionSend();
    void actionCancel();
    void actionTakephotos();
    void actionPhotoAlbum();
    void resetSendButton();
    // Masks each text entry of the list in the text, whatever its letter case, with one "*"
    // per character; empty entries and entries that are not text are skipped.
    void clearContentWithKeywordArray(const QVariantList &keywords);

    void imageAddController(ImageAddController *controller, qint64 index, const QList<Image> &pictures) override;

    // The text with every occurrence of each word masked, one "*" per character (never half
    // of a surrogate pair), letter case ignored.
    static QString maskedContent(const QString &text, const QVariantList &keywords);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void keyboardChanged(const Notification &notice);
    void layoutForKeyboard(const QVariantMap &info);
    void adjustLayout();

    GuardedRef<AddControllerDelegate> m_delegate;
    ContentAddController *m_contentAddController = nullptr;
    QPointer<View> m_toolBar;
    Image m_withImage;
    QList<XPAssetPtr> m_withAssets;
};
