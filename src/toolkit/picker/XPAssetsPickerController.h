#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/NavigationController.h"
#include "toolkit/picker/XPAsset.h"
#include "toolkit/picker/XPAssetsFilter.h"

#include <QList>

#include <functional>
#include <limits>

// Chooses several photos and videos of the photo library in one go: the albums first, then
// the thumbnails of one album, each chosen one numbered in the order of choice. Presented
// modally; it has the presenting screen dismiss it on confirm and on cancel, and hands the
// chosen assets back in the order of choice.
class XPAssetsPickerController : public NavigationController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPAssetsPickerController)

public:
    // Optional operations; an empty one is not called.
    struct Delegate
    {
        std::function<void(XPAssetsPickerController *, const QList<XPAssetPtr> &)> didFinishPickingAssets;
        std::function<void(XPAssetsPickerController *)> didCancel;
    };

    explicit XPAssetsPickerController(QObject *parent = nullptr);
    ~XPAssetsPickerController() override;

    qint64 maximumNumberOfSelection() const { return m_maximum; }
    // A negative maximum (9 minus more pictures than 9 already attached) allows none.
    void setMaximumNumberOfSelection(qint64 maximum);
    XPAssetsFilter assetsFilter() const { return m_filter; }
    void setAssetsFilter(XPAssetsFilter filter) { m_filter = filter; }
    bool showsCancelButton() const { return m_showsCancelButton; }
    void setShowsCancelButton(bool shows) { m_showsCancelButton = shows; }

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setPickerDelegate(QObject *owner, const Delegate &delegate) { m_pickerDelegate.set(owner, delegate); }

    // Tells the delegate of the cancel, then has the presenting screen dismiss the picker.
    void cancel();
    // Starts the dismissal, then hands the assets to the delegate.
    void finishPicking(const QList<XPAssetPtr> &assets);

private:
    qint64 m_maximum = std::numeric_limits<qint64>::max();
    XPAssetsFilter m_filter = XPAssetsFilter::AllAssets;
    bool m_showsCancelButton = true;
    GuardedDelegate<Delegate> m_pickerDelegate;
};
