/*
 * Asks the local print system about a printer queue through the CUPS library, loaded at run time.
 * A single Cups object, built on the first call to cups(), resolves each function it needs. Every
 * query first checks that the pointers it uses were found, and returns the header's defaults
 * otherwise. CupsQueueStateOf sends a printer-attributes request for the queue and reads its
 * accepting, state and message attributes. CupsUnfinishedJob sends a job-list request and keeps
 * the newest unfinished job whose name matches the title. CupsLastStatus reports the library's
 * last error, so it must be read right after the request it concerns.
 */
#include "printing/CupsQueue.h"

#include <QLibrary>
#include <QUrl>

namespace tess {
namespace {

// The few calls of the CUPS library used here, in its stable C interface; the program
// does not link the library, Qt's printing loads it.
struct Cups {
    using NewRequest = void* (*)(int operation);
    using AddString = void* (*)(void* ipp, int group, int valueTag, const char* name, const char* language, const char* value);
    using AddStrings = void* (*)(void* ipp, int group, int valueTag, const char* name, int count, const char* language,
                                 const char* const* values);
    using Attribute = void* (*)(void* ipp);
    using Name = const char* (*)(void* attribute);
    using User = const char* (*)();
    using DoRequest = void* (*)(void* http, void* request, const char* resource);
    using FindAttribute = void* (*)(void* ipp, const char* name, int type);
    using GetString = const char* (*)(void* attribute, int element, const char** language);
    using GetInteger = int (*)(void* attribute, int element);
    using Delete = void (*)(void* ipp);
    using LastError = int (*)();
    using LastErrorString = const char* (*)();

    NewRequest newRequest = nullptr;
    AddString addString = nullptr;
    AddStrings addStrings = nullptr;
    Attribute firstAttribute = nullptr;
    Attribute nextAttribute = nullptr;
    Name getName = nullptr;
    User user = nullptr;
    DoRequest doRequest = nullptr;
    FindAttribute findAttribute = nullptr;
    GetString getString = nullptr;
    GetInteger getInteger = nullptr;
    GetInteger getBoolean = nullptr;
    Delete deleteIpp = nullptr;
    LastError lastError = nullptr;
    LastErrorString lastErrorString = nullptr;

    Cups()
    {
        // With version 2, QLibrary looks for the library's major-version-2 file on Unix;
        // QLibrary's destructor does not unload it, so the resolved pointers stay valid after lib
        // goes out of scope.
        QLibrary lib(QStringLiteral("cups"), 2);
        // When the library is missing, every pointer stays null, canAsk and canList are false, and
        // each query returns its default.
        if (!lib.load())
            return;
        newRequest = reinterpret_cast<NewRequest>(lib.resolve("ippNewRequest"));
        addString = reinterpret_cast<AddString>(lib.resolve("ippAddString"));
        addStrings = reinterpret_cast<AddStrings>(lib.resolve("ippAddStrings"));
        firstAttribute = reinterpret_cast<Attribute>(lib.resolve("ippFirstAttribute"));
        nextAttribute = reinterpret_cast<Attribute>(lib.resolve("ippNextAttribute"));
        getName = reinterpret_cast<Name>(lib.resolve("ippGetName"));
        user = reinterpret_cast<User>(lib.resolve("cupsUser"));
        doRequest = reinterpret_cast<DoRequest>(lib.resolve("cupsDoRequest"));
        findAttribute = reinterpret_cast<FindAttribute>(lib.resolve("ippFindAttribute"));
        getString = reinterpret_cast<GetString>(lib.resolve("ippGetString"));
        getInteger = reinterpret_cast<GetInteger>(lib.resolve("ippGetInteger"));
        getBoolean = reinterpret_cast<GetInteger>(lib.resolve("ippGetBoolean"));
        deleteIpp = reinterpret_cast<Delete>(lib.resolve("ippDelete"));
        lastError = reinterpret_cast<LastError>(lib.resolve("cupsLastError"));
        lastErrorString = reinterpret_cast<LastErrorString>(lib.resolve("cupsLastErrorString"));
    }

    // These are the calls CupsQueueStateOf makes; lastErrorString is not among them, because
    // CupsLastStatus checks it on its own.
    bool canAsk() const
    {
        return newRequest && addString && doRequest && findAttribute && getString && getInteger && getBoolean
               && deleteIpp && lastError;
    }
    bool canList() const { return canAsk() && addStrings && firstAttribute && nextAttribute && getName && user; }
};

const Cups& cups()
{
    // Built once, on first use, and thread-safely, as any function-local static is; every later
    // call shares the same pointers.
    static const Cups library;
    return library;
}

constexpr int kGetJobs = 0x000A;
constexpr int kGetPrinterAttributes = 0x000B;
constexpr int kTagOperation = 0x01;
constexpr int kTagUri = 0x45;
constexpr int kTagKeyword = 0x44;
constexpr int kTagName = 0x42;
constexpr int kTagAny = 0x00;
constexpr int kStatusNotFound = 0x0406;
constexpr int kStateStopped = 5;

// A request about the queue: its address added.
void* queueRequest(const Cups& c, int operation, const QString& queue)
{
    void* request = c.newRequest(operation);
    // The queue name is percent-encoded, so a name like "Office 2" becomes Office%202 in the
    // address.
    const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(queue);
    c.addString(request, kTagOperation, kTagUri, "printer-uri", nullptr, uri.constData());
    return request;
}

}  // namespace

CupsQueueState CupsQueueStateOf(const QString& queue)
{
    CupsQueueState state;
    const Cups& c = cups();
    if (!c.canAsk() || queue.isEmpty())
        return state;
    void* response = c.doRequest(nullptr, queueRequest(c, kGetPrinterAttributes, queue), "/");  // takes the request
    // The status is read even without a response: a missing queue sets found to false, while any
    // other failure keeps the defaults.
    if (c.lastError() == kStatusNotFound) {
        state.found = false;
    } else if (response) {
        if (void* a = c.findAttribute(response, "printer-is-accepting-jobs", kTagAny))
            state.accepting = c.getBoolean(a, 0) != 0;
        if (void* a = c.findAttribute(response, "printer-state", kTagAny))
            state.stopped = c.getInteger(a, 0) == kStateStopped;
        if (void* a = c.findAttribute(response, "printer-state-message", kTagAny))
            state.message = QString::fromUtf8(c.getString(a, 0, nullptr)).trimmed();
    }
    // The response belongs to the caller and is freed on every path that got one.
    if (response)
        c.deleteIpp(response);
    return state;
}

CupsJob CupsUnfinishedJob(const QString& queue, const QString& title)
{
    CupsJob newest;
    const Cups& c = cups();
    if (!c.canList() || queue.isEmpty())
        return newest;
    void* request = queueRequest(c, kGetJobs, queue);
    // Only jobs not yet completed are listed, so a job that has ended is never returned.
    c.addString(request, kTagOperation, kTagKeyword, "which-jobs", nullptr, "not-completed");
    // The print system shows a job's name only to its owner.
    c.addString(request, kTagOperation, kTagName, "requesting-user-name", nullptr, c.user());
    const char* const wanted[] = {"job-id", "job-name", "job-printer-state-message"};
    // Asking for these three attributes only keeps the answer small; the count 3 must match the
    // array's length.
    c.addStrings(request, kTagOperation, kTagKeyword, "requested-attributes", 3, nullptr, wanted);
    void* response = c.doRequest(nullptr, request, "/");  // takes the request
    if (!response)
        return newest;
    // The jobs follow one another, each a group of attributes; a nameless one parts them.
    CupsJob job;
    QString name;
    const auto jobEnd = [&] {
        // The strict comparison keeps the highest id among jobs with exactly that title. The
        // operation group before the first job has id 0, so it never counts. Example: jobs 12 and
        // 15 named as the title give 15.
        if (job.id > newest.id && name == title)
            newest = job;
        job = {};
        name.clear();
    };
    for (void* a = c.firstAttribute(response); a; a = c.nextAttribute(response)) {
        const char* attribute = c.getName(a);
        if (!attribute) {
            jobEnd();
            continue;
        }
        const QByteArray key(attribute);
        if (key == "job-id")
            job.id = c.getInteger(a, 0);
        else if (key == "job-name")
            name = QString::fromUtf8(c.getString(a, 0, nullptr));
        else if (key == "job-printer-state-message")
            job.printerMessage = QString::fromUtf8(c.getString(a, 0, nullptr)).trimmed();
    }
    // The last job is not followed by a separator, so it is closed here.
    jobEnd();
    c.deleteIpp(response);
    return newest;
}

CupsStatus CupsLastStatus()
{
    const Cups& c = cups();
    CupsStatus status;
    // Each pointer is checked on its own, because CupsLastStatus does not require canAsk; without
    // the library the status is code 0, which does not count as failed.
    if (c.lastError)
        status.code = c.lastError();
    if (c.lastErrorString)
        status.text = QString::fromUtf8(c.lastErrorString()).trimmed();
    return status;
}

}  // namespace tess
