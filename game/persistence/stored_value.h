#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/json/json.h"
#include "engine/platform/app_version.h"
#include "game/persistence/data_resolver.h"
#include "game/persistence/stored_text.h"

namespace game {

// What the save data does with all its entries alike.
class IStoredValue {
public:
    virtual ~IStoredValue() = default;
    virtual const std::string& Key() const = 0;
    virtual void Save() = 0;
    virtual void Dispose() = 0;
};

// One value of type T bound to one key of the device store. It is read from the store once, when
// constructed; after that it lives in memory and reaches the store only through Save. The stored
// text is {"m_Version":"...","m_Value":...}.
template <class T>
class StoredValue final : public IStoredValue {
public:
    // Not bound to a key: the state of an owner's entries before the owner loads them.
    StoredValue() = default;

    // An absent or empty text gives a fresh T.
    StoredValue(std::string key, std::shared_ptr<IDataResolver> dataResolver)
        : m_Key(std::move(key)), m_DataResolver(std::move(dataResolver)) {
        std::string text = stored_text::Read(m_Key);
        std::string resolved;
        if (m_DataResolver && m_DataResolver->Resolve(text, resolved)) {
            if (stored_text::IsLogEnabled()) stored_text::LogResolved(text, resolved);
            text = std::move(resolved);
        }
        Load(text, T{});
    }

    // An absent or empty text gives defaultValue.
    StoredValue(std::string key, T defaultValue) : m_Key(std::move(key)) {
        Load(stored_text::Read(m_Key), std::move(defaultValue));
    }

    StoredValue(StoredValue&&) = default;
    StoredValue& operator=(StoredValue&&) = default;

    const T& Value() const { return _body.m_Value; }
    operator const T&() const { return _body.m_Value; }
    // Every assignment notifies OnChanged, also one that changes nothing; nothing is written.
    void SetValue(T value) {
        _body.m_Value = std::move(value);
        OnChanged.Raise(_body.m_Value);
    }
    // For changing a record or list in place before a Save; OnChanged is not called.
    T& MutableValue() { return _body.m_Value; }

    const std::string& Version() const { return _body.m_Version; }
    const std::string& Key() const override { return m_Key; }

    // Writes the whole value under the key, then notifies OnSaved.
    void Save() override {
        if (stored_text::IsLogEnabled()) {
            _body.m_Version = std::string(engine::AppVersion());
            stored_text::LogSave(_body.m_Version, m_Key, engine::json::ToJson(_body.m_Value));
        }
        stored_text::Write(m_Key, engine::json::ToJson(_body));
        OnSaved.Raise(_body.m_Value);
    }

    // Resets the value to a fresh T and leaves the key holding the empty text.
    void Dispose() override {
        _body.m_Value = T{};
        stored_text::Write(m_Key, "");
    }

    engine::Event<const T&> OnSaved;
    engine::Event<const T&> OnChanged;

private:
    // Exactly what is written under the key, in this order.
    struct Body {
        std::string m_Version;
        T m_Value{};
        template <class V>
        void Reflect(V& v) {
            v("m_Version", m_Version);
            v("m_Value", m_Value);
        }
    };

    // The stored version is not kept: it tells what wrote the text, not what will write it next.
    void Load(const std::string& text, T defaultValue) {
        if (text.empty()) {
            _body.m_Value = std::move(defaultValue);
            return;
        }
        auto decoded = engine::json::FromJson<Body>(text);
        if (decoded) {
            _body.m_Value = std::move(decoded.value().m_Value);
            return;
        }
        stored_text::SetAsideUnreadable(m_Key, text, decoded.error());
        _body.m_Value = std::move(defaultValue);
    }

    Body _body;
    std::string m_Key;
    std::shared_ptr<IDataResolver> m_DataResolver;
};

}  // namespace game
