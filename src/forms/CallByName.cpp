/*
 * Calls a public method or slot of a QObject by name through its meta-object. Each argument is
 * converted to the parameter's type, and any result comes back through a QVariant. Overloads with
 * the right argument count are tried in order until one converts and runs.
 */
#include "forms/CallByName.h"

#include <QMetaMethod>
#include <QObject>

#include <array>

namespace tess {
namespace {

// QMetaMethod::invoke takes at most ten arguments.
constexpr int kMaxArguments = 10;

bool invoke(QObject* target, const QMetaMethod& method, const QVariantList& args, QVariant* result)
{
    QVariantList converted;
    converted.reserve(args.size());
    for (int i = 0; i < args.size(); ++i) {
        QVariant v = args[i];
        // A failed conversion rejects only this overload; callByName goes on to the next one.
        if (!v.convert(method.parameterMetaType(i)))
            return false;
        converted.append(v);
    }
    // Unused slots stay default-constructed, which invoke treats as absent.
    std::array<QGenericArgument, kMaxArguments> generic{};
    for (int i = 0; i < converted.size(); ++i)
        generic[i] = QGenericArgument(converted[i].metaType().name(), converted[i].constData());

    QVariant returned;
    QGenericReturnArgument returnArgument;
    // Storage for the result is made only when the method returns something.
    if (method.returnMetaType().id() != QMetaType::Void) {
        returned = QVariant(method.returnMetaType());
        returnArgument = QGenericReturnArgument(method.typeName(), returned.data());
    }
    const bool ok = method.invoke(target, Qt::DirectConnection, returnArgument, generic[0], generic[1], generic[2],
                                  generic[3], generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]);
    if (ok && result)
        *result = returned;
    return ok;
}

}  // namespace

bool callByName(QObject* target, const char* name, const QVariantList& args, QVariant* result)
{
    if (!target || args.size() > kMaxArguments)
        return false;
    const QMetaObject* meta = target->metaObject();
    const QByteArray wanted(name);
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.access() != QMetaMethod::Public || method.methodType() == QMetaMethod::Signal
            || method.methodType() == QMetaMethod::Constructor || method.name() != wanted
            || method.parameterCount() != args.size())
            continue;
        if (invoke(target, method, args, result))
            return true;
    }
    return false;
}

}  // namespace tess
