#pragma once

#include <QVariant>
#include <QVariantList>

class QObject;

namespace tess {

// Calls a public operation (a Q_INVOKABLE member or public slot) of an object by its
// name, the arguments converted to the operation's parameter types. The program reaches
// operations of windows it does not include this way ("ThemeElementsUpdate"), and a call
// that cannot be made is ignored: a null target, no such operation, or arguments that do
// not fit make it return false without doing anything. The operation's result, if any,
// goes to *result.
bool callByName(QObject* target, const char* name, const QVariantList& args = {}, QVariant* result = nullptr);

}  // namespace tess
