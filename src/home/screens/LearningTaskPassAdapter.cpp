/*
 * Feeds an ExpandView with one icon cell per stage entry. The view asks for the count and then for
 * cells by index; expandView reuses a cell where it can and has imageNameAt turn the entry into a
 * picture name. The entries are fixed at construction.
 */
#include "home/screens/LearningTaskPassAdapter.h"

#include "home/screens/LearningTaskTypeCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "toolkit/foundation/DictionaryPath.h"
#include "toolkit/widget/ExpandView.h"

LearningTaskPassAdapter::LearningTaskPassAdapter(const QVariantList &passTypes)
    : m_taskPassTypes(passTypes)
    , m_typeImages{
          {1, {QStringLiteral("icon_xue_s1"), QStringLiteral("icon_xue_s2")}},
          {2, {QStringLiteral("icon_lian_s1"), QStringLiteral("icon_lian_s2")}},
          {3, {QStringLiteral("icon_yong_s1"), QStringLiteral("icon_yong_s2")}},
          {4, {QStringLiteral("icon_ji_s1"), QStringLiteral("icon_ji_s2")}},
      }
{
}

QString LearningTaskPassAdapter::imageNameAt(int index) const
{
    if (index < 0 || index >= m_taskPassTypes.size())
        return {};
    const QVariantMap entry = m_taskPassTypes.at(index).toMap();
    const QVariant stage = DictionaryPath::numberAtPath(entry, QStringLiteral("info_type"));
    const auto pictures = m_typeImages.constFind(stage.toLongLong());
    // A missing or unusable type reads as 0 through toLongLong, so validity is checked besides the
    // lookup.
    if (!stage.isValid() || pictures == m_typeImages.constEnd())
        return {};
    // For example, info_type 2 with a true info_status gives "icon_lian_s1", and with a false one
    // "icon_lian_s2".
    return DictionaryPath::boolAtPath(entry, QStringLiteral("info_status")) ? pictures->first : pictures->second;
}

int LearningTaskPassAdapter::expandViewNumberOfViews()
{
    return int(m_taskPassTypes.size());
}

ExpandCell *LearningTaskPassAdapter::expandView(ExpandView *view, int index)
{
    auto *cell = qobject_cast<LearningTaskTypeCell *>(view ? view->dequeueCellWithIdenifier(passTagsIdentifier) : nullptr);
    if (!cell)
        cell = new LearningTaskTypeCell(QRectF(), passTagsIdentifier);
    const QString name = imageNameAt(index);
    // Set even when there is no name, because a reused cell still holds the picture of its earlier
    // stage.
    cell->vTaskType()->setImage(name.isEmpty() ? Image() : Image::named(name));
    return cell;
}

std::optional<double> LearningTaskPassAdapter::expandViewPaddingForSubView()
{
    return padding;
}
