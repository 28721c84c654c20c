#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tess {

class Form;
using FormFactory = std::function<Form*()>;

// Window names to window objects. Every window class registers its factory under its
// name (TESS_REGISTER_FORM in Form.h); the first reference to a name creates the one
// object of that name, which then lives until destroyAll().
class FormRegistry {
public:
    static void add(const QString& name, FormFactory factory);
    // Registered window names, sorted.
    static QStringList names();

    // The object of that name, created on first reference with the registered factory,
    // or with the given one for a window class that is not registered; nullptr when
    // there is neither.
    static Form* instance(const QString& name, const FormFactory& fallback = {});
    // The object of that name when it exists already.
    static Form* existing(const QString& name);
    // Deletes every window object (end of the program; tests).
    static void destroyAll();

private:
    friend class Form;
    static void forget(Form* form);
};

// A static object of this type registers a window class (see TESS_REGISTER_FORM).
struct FormRegistration {
    FormRegistration(const char* name, FormFactory factory) { FormRegistry::add(QString::fromLatin1(name), std::move(factory)); }
};

}  // namespace tess
