/*
 * Offers typed loads and saves by key, so that callers need not hold a store. A call finds the
 * store for its file name through the current engine and passes the key and value on. With no
 * store, loads return the default, and saves and deletes do nothing.
 */
#include "platform/SaveFile.h"

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/SaveStore.h"

namespace eng {

KeyValueStore* SaveFile::store(const std::string& file) {
    Engine* e = Engine::currentPtr();
    return e ? e->saves().file(file) : nullptr;
}

bool SaveFile::keyExists(const std::string& key, const std::string& file) {
    KeyValueStore* s = store(file);
    return s && s->has(key);
}

void SaveFile::deleteKey(const std::string& key, const std::string& file) {
    if (KeyValueStore* s = store(file)) s->remove(key);
}

// Defines one load and save pair per type; GET and SET name the KeyValueStore methods that do the
// work. A type added here also needs both declarations in the class.
#define ENG_SAVEFILE_TYPE(T, GET, SET)                                                    \
    T SaveFile::load(const std::string& key, T def, const std::string& file) {            \
        KeyValueStore* s = store(file);                                                   \
        return s ? s->GET(key, def) : def;                                                \
    }                                                                                     \
    void SaveFile::save(const std::string& key, T value, const std::string& file) {       \
        if (KeyValueStore* s = store(file)) s->SET(key, value);                           \
    }

ENG_SAVEFILE_TYPE(int, getInt, setInt)
ENG_SAVEFILE_TYPE(std::int64_t, getInt64, setInt64)
ENG_SAVEFILE_TYPE(float, getFloat, setFloat)
ENG_SAVEFILE_TYPE(double, getDouble, setDouble)
ENG_SAVEFILE_TYPE(bool, getBool, setBool)
ENG_SAVEFILE_TYPE(DateTime, getDateTime, setDateTime)

#undef ENG_SAVEFILE_TYPE

int SaveFile::load(const std::string& key, int def, int lo, int hi, const std::string& file) {
    KeyValueStore* s = store(file);
    return s ? s->getIntInRange(key, def, lo, hi) : def;
}

std::string SaveFile::load(const std::string& key, const std::string& def, const std::string& file) {
    KeyValueStore* s = store(file);
    return s ? s->getString(key, def) : def;
}
// Without this overload a string literal would choose the bool version, because pointer to bool is
// a built-in conversion and ranks above building a std::string. A null default counts as "".
std::string SaveFile::load(const std::string& key, const char* def, const std::string& file) {
    return load(key, std::string(def ? def : ""), file);
}
void SaveFile::save(const std::string& key, const std::string& value, const std::string& file) {
    if (KeyValueStore* s = store(file)) s->setString(key, value);
}
void SaveFile::save(const std::string& key, const char* value, const std::string& file) {
    // The std::string argument picks the overload above, so this does not call itself.
    save(key, std::string(value ? value : ""), file);
}

} // namespace eng
