#pragma once

#include "toolkit/widget/ExpandViewDataSource.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <utility>

// The pass stages of a task as a strip of icons: one per stage entry (a dictionary with
// "info_type" and "info_status"), coloured when the stage is cleared, grey while it is open.
// A stage of an unknown type shows no picture.
class LearningTaskPassAdapter final : public ExpandViewDataSource
{
public:
    static inline const QString passTagsIdentifier = QStringLiteral("passTagsIdentifier");
    static constexpr double padding = 4;

    explicit LearningTaskPassAdapter(const QVariantList &passTypes = {});

    QVariantList taskPassTypes() const { return m_taskPassTypes; }
    // Stage type → (the picture of a cleared stage, the picture of an open one).
    const QHash<qint64, std::pair<QString, QString>> &typeImages() const { return m_typeImages; }
    // The picture name of the entry at the index; empty for an unknown stage.
    QString imageNameAt(int index) const;

    int expandViewNumberOfViews() override;
    ExpandCell *expandView(ExpandView *view, int index) override;
    std::optional<double> expandViewPaddingForSubView() override;

private:
    QVariantList m_taskPassTypes;
    QHash<qint64, std::pair<QString, QString>> m_typeImages;
};
