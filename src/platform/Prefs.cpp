/*
 * Forwards each preference call to the current engine's key-value store, looked up anew every
 * time. With no current engine, reads return the caller's default, and writes, deletes and save()
 * silently do nothing.
 */
#include "platform/Prefs.h"

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"

namespace eng {

namespace {
// Null while no engine is current, so each caller tests it before use.
KeyValueStore* prefs() {
    Engine* e = Engine::currentPtr();
    return e ? &e->prefs() : nullptr;
}
} // namespace

int Prefs::getInt(const std::string& key, int def) {
    KeyValueStore* p = prefs();
    return p ? p->getInt(key, def) : def;
}
int Prefs::getInt(const std::string& key, int def, int lo, int hi) {
    KeyValueStore* p = prefs();
    // Without a store, def comes back as given, not held to lo and hi.
    return p ? p->getIntInRange(key, def, lo, hi) : def;
}
void Prefs::setInt(const std::string& key, int value) {
    if (KeyValueStore* p = prefs()) p->setInt(key, value);
}
float Prefs::getFloat(const std::string& key, float def) {
    KeyValueStore* p = prefs();
    return p ? p->getFloat(key, def) : def;
}
void Prefs::setFloat(const std::string& key, float value) {
    if (KeyValueStore* p = prefs()) p->setFloat(key, value);
}
std::string Prefs::getString(const std::string& key, const std::string& def) {
    KeyValueStore* p = prefs();
    return p ? p->getString(key, def) : def;
}
void Prefs::setString(const std::string& key, const std::string& value) {
    if (KeyValueStore* p = prefs()) p->setString(key, value);
}
bool Prefs::hasKey(const std::string& key) {
    KeyValueStore* p = prefs();
    // False can mean that there is no store, not just that the key is absent.
    return p && p->has(key);
}
void Prefs::deleteKey(const std::string& key) {
    if (KeyValueStore* p = prefs()) p->remove(key);
}
void Prefs::deleteAll() {
    if (KeyValueStore* p = prefs()) p->clear();
}
void Prefs::save() {
    if (KeyValueStore* p = prefs()) p->flush();
}

} // namespace eng
