#pragma once

#include "platform/VXProgressHUD.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <QColor>
#include <QPointer>

class ActivityIndicator;
class ImageView;
class Label;
class Window;

// The widget behind VXProgressHUD: one shared box in a window of its own at the HUD level,
// showing a spinner or a picture above a text.
class ProgressHUDView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressHUDView)

public:
    using MaskType = VXProgressHUD::MaskType;

    struct Appearance
    {
        QColor backgroundColor = QColor(65, 65, 65);
        QColor foregroundColor = Qt::white;
    };
    static Appearance &appearance();

    static constexpr double fadeDuration = 0.15;

    // The shared box, made on first use.
    static ProgressHUDView *sharedView();
    // The shared box when it has been made, else none.
    static ProgressHUDView *existingSharedView();
    // Puts the shared box behind VXProgressHUD's operations.
    static void install();

    // The shortest time a box that closes by itself stays up (1.5 s unless set).
    static double minimumDismissTimeInterval();
    static void setMinimumDismissTimeInterval(double seconds);
    // How long a box with this text stays up: longer texts longer, at least the minimum.
    static double displayDurationForString(const QString &text);

    void show(const QString &status);
    void showSuccessWithStatus(const QString &status);
    void showErrorWithStatus(const QString &status);
    void showImage(const Image &image, const QString &status);
    void dismiss();

    MaskType maskType() const { return m_maskType; }
    void setMaskType(MaskType type);

    // Whether a box is up (or fading out).
    bool isShowingBox() const;
    QString status() const;
    Window *overlayWindow() const;
    // The inner box.
    View *hudView() const { return m_hudView; }
    Label *statusLabel() const { return m_statusLabel; }
    ImageView *imageView() const { return m_imageView; }
    ActivityIndicator *spinnerView() const { return m_spinner; }

    void layoutSubviews() override;

private:
    ProgressHUDView();
    void present(const QString &status, const Image &image, bool spinner, bool closesItself);
    void applyMask();

    MaskType m_maskType = MaskType::None;
    View *m_hudView = nullptr;
    Label *m_statusLabel = nullptr;
    ImageView *m_imageView = nullptr;
    ActivityIndicator *m_spinner = nullptr;
    Clock::Id m_dismissTimer = 0;
    bool m_visible = false;
};
