#pragma once

#include <QVariant>

#include <functional>

// Turns a JSON value into a property value (forward) and, when it can, back (reverse).
// An invalid QVariant stands for "nothing" in both directions.
struct ValueTransformer
{
    std::function<QVariant(const QVariant &)> forward;
    std::function<QVariant(const QVariant &)> reverse;

    explicit operator bool() const { return bool(forward); }
    bool allowsReverseTransformation() const { return bool(reverse); }
};
