#pragma once

#include <QByteArray>
#include <QVariantMap>

// The form encoding of parameters in a query string or form body: keys in ascending order,
// lists as key[]=v, dictionaries as key[sub]=v, booleans as 1 and 0.
namespace QueryString {

QByteArray encode(const QVariantMap &parameters);
// The text form of one parameter value.
QString valueText(const QVariant &value);

} // namespace QueryString
