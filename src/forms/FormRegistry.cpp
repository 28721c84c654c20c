/*
 * Keeps window names mapped to factories and to the one live object made from each. instance()
 * returns the recorded object, or else builds one with the registered factory, or with the
 * caller's fallback, and records it under the requested name. Form, a friend of the registry,
 * removes its own entry through forget().
 */
#include "forms/FormRegistry.h"

#include "forms/Form.h"

#include <map>

namespace tess {
namespace {

// Function-local statics: registrations run during static initialisation, in any order.
std::map<QString, FormFactory>& factories()
{
    static std::map<QString, FormFactory> map;
    return map;
}

std::map<QString, Form*>& instances()
{
    static std::map<QString, Form*> map;
    return map;
}

}  // namespace

void FormRegistry::add(const QString& name, FormFactory factory) { factories()[name] = std::move(factory); }

QStringList FormRegistry::names()
{
    QStringList list;
    for (const auto& entry : factories())
        list.append(entry.first);
    return list;
}

Form* FormRegistry::instance(const QString& name, const FormFactory& fallback)
{
    if (Form* form = existing(name))
        return form;
    const auto registered = factories().find(name);
    // A registered factory wins over the fallback; the fallback is used only for unregistered
    // names.
    const FormFactory& factory = registered != factories().end() ? registered->second : fallback;
    if (!factory)
        return nullptr;
    Form* form = factory();
    if (form->Name() != name)
        qWarning("Window class registered as %s names itself %s", qPrintable(name), qPrintable(form->Name()));
    // Kept under the requested name even when the form names itself otherwise, so later lookups by
    // this name find it.
    instances()[name] = form;
    return form;
}

Form* FormRegistry::existing(const QString& name)
{
    const auto it = instances().find(name);
    return it != instances().end() ? it->second : nullptr;
}

void FormRegistry::destroyAll()
{
    // Loops until empty instead of iterating, since each delete erases the entry being visited.
    while (!instances().empty())
        delete instances().begin()->second;  // its destructor forgets it
}

void FormRegistry::forget(Form* form)
{
    for (auto it = instances().begin(); it != instances().end(); ++it) {
        // Stops at the first match; instance() records each object once, under one name.
        if (it->second == form) {
            instances().erase(it);
            return;
        }
    }
}

}  // namespace tess
