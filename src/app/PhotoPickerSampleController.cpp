/*
 * Shows a button and a text; the button presents a multi-picker, and the names of the picked files
 * are appended to a list that lasts as long as the screen. The size of that list sets how many
 * more the next picker may take, and the text is rebuilt from the whole list after each pick.
 */
#include "app/PhotoPickerSampleController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/picker/XPAssetsPickerController.h"

#include <QFileInfo>

PhotoPickerSampleController::PhotoPickerSampleController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("照片多选"));
}

PhotoPickerSampleController::~PhotoPickerSampleController() = default;

void PhotoPickerSampleController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::white);
    auto *button = new Button(QRectF(20, 20, root->bounds().width() - 40, 44));
    button->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    button->setCornerRadius(5);
    button->setTitleColor(Qt::white);
    button->setTitle(QStringLiteral("选择照片"));
    button->setAccessibilityLabel(QStringLiteral("选择照片"));
    button->addTarget(this, Control::TouchUpInside, [this](Control *) { choose(); });
    root->addSubview(button);
    m_list = new Label(QRectF(20, 80, root->bounds().width() - 40, 400));
    m_list->setFont(Font::systemFont(14));
    m_list->setNumberOfLines(0);
    root->addSubview(m_list);
    // Comes after the label is made, since it writes to it; with nothing attached the count reads
    // 0/9.
    showAttached();
}

void PhotoPickerSampleController::choose()
{
    auto *picker = new XPAssetsPickerController;
    // The limit is what is left of nine: with 7 names attached, the picker is given 2.
    picker->setMaximumNumberOfSelection(maximumPictures - m_attached.size());
    picker->setAssetsFilter(XPAssetsFilter::AllAssets);
    XPAssetsPickerController::Delegate delegate;
    delegate.didFinishPickingAssets = [this](XPAssetsPickerController *, const QList<XPAssetPtr> &assets) {
        for (const XPAssetPtr &asset : assets)
            m_attached.append(QFileInfo(asset->path()).fileName());
        showAttached();
    };
    picker->setPickerDelegate(this, delegate);
    presentViewController(picker, true);
}

void PhotoPickerSampleController::showAttached()
{
    QString text = QStringLiteral("已选 %1/%2 张").arg(m_attached.size()).arg(maximumPictures);
    // Numbers start at 1. The name is filled in last, so a %1 inside a file name stays as it is.
    for (int i = 0; i < m_attached.size(); ++i)
        text += QStringLiteral("\n%1. %2").arg(i + 1).arg(m_attached.at(i));
    m_list->setText(text);
    m_list->setAccessibilityLabel(text);
}
