/*
 * Shows a category's name next to an icon chosen by that same name. The row object brings the
 * name, shouldUpdateCellWithObject writes it to the label, and iconNameForCategory looks it up in
 * a fixed table. A category renamed elsewhere loses its icon unless the table's key changes with
 * it.
 */
#include "home/screens/NotificationHeaderCell.h"

#include "home/screens/NotificationHeaderCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QHash>

NotificationHeaderCell::NotificationHeaderCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    m_ivIcon = new ImageView(QRectF(12, 7.5, 20, 20));
    m_ivIcon->setContentMode(View::ContentMode::ScaleAspectFit);
    m_lblHeader = new Label(QRectF(40, 7.5, 300, 20));
    m_lblHeader->setFont(Font::systemFont(15));
    m_lblHeader->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    content->addSubview(m_ivIcon);
    content->addSubview(m_lblHeader);
}

NotificationHeaderCell::~NotificationHeaderCell() = default;

QString NotificationHeaderCell::iconNameForCategory(const QString &category)
{
    // Built once, at the first call, and shared by all cells. Keys match exactly, so a stray space
    // in a category name already misses.
    static const QHash<QString, QString> icons{
        {QStringLiteral("消息公告"), QStringLiteral("main_notice")},
        {QStringLiteral("福利池"), QStringLiteral("main_welfare")},
        {QStringLiteral("课程培训"), QStringLiteral("main_post_learning")},
        {QStringLiteral("问答社区"), QStringLiteral("app_qa_n")},
    };
    // A missing key gives an empty string, which the caller takes as "no icon of its own".
    return icons.value(category);
}

double NotificationHeaderCell::heightForObject(KWCellObject *, const IndexPath &, TableView *)
{
    // The height is fixed, so it can be asked for without a cell or a row object.
    return kRowHeight;
}

bool NotificationHeaderCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<NotificationHeaderCellObj *>(object);
    // An object of another kind is refused before anything in the cell is touched.
    if (!row)
        return false;
    m_lblHeader->setText(row->header);
    const QString icon = iconNameForCategory(row->header);
    if (!icon.isEmpty())
        m_ivIcon->setImage(Image::named(icon));
    return true;
}
