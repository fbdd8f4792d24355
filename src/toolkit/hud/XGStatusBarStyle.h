#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

inline const QString XGStatusBarStyleDefault = QStringLiteral("XGStatusBarStyleDefault");
inline const QString XGStatusBarStyleDark = QStringLiteral("XGStatusBarStyleDark");

// A named look of the status-bar banner. Copying copies every part.
class XGStatusBarStyle
{
public:
    enum AnimationType { AnimationNone = 0, AnimationMove = 1, AnimationBounce = 2, AnimationFade = 3 };
    enum ProgressBarPosition {
        PositionBottom = 0,
        PositionCenter = 1,
        PositionTop = 2,
        PositionBelow = 3,
        PositionNavBar = 4,
    };

    // The named style, or none for a name that is not one of them.
    static std::shared_ptr<XGStatusBarStyle> defaultStyleWithName(const QString &name);
    // Error, Warning, Success, Matrix, Dark.
    static QStringList allDefaultStyleIdentifier();

    QColor barColor = Qt::white;
    QColor textColor = Qt::gray;
    // No shadow while the colour is invalid.
    QColor textShadowColor;
    QSizeF textShadowOffset;
    QFont font;
    double textVerticalPositionAdjustment = 0;
    int animationType = AnimationMove;
    QColor progressBarColor = Qt::green;
    double progressBarHeight = 1;
    int progressBarPosition = PositionBottom;
};
