// The IUnknown of every COM object of tethrin.ocx and of the program's own
// sites and sinks: QueryInterface over the interfaces an object lists, and
// its reference count.
//
//   class Bag final : public com::Object<IPropertyBag> { ... };
//   class Control final : public com::Object<com::Also<_Tethrin, IDispatch>, IOleObject> { ... };
//
// An object answers IID_IUnknown with its first interface, every listed
// interface under its own identifier, and com::Also<I, Bases...> also under
// the identifiers of I's base interfaces. An identifier known only at run
// time is answered by overriding FindOther.
#pragma once

#include <windows.h>
#include <unknwn.h>

namespace com {

template <class I, class... Bases>
struct Also {};

namespace detail {

template <class E>
struct Entry {
    using Interface = E;
    static bool Answers(REFIID iid) { return iid == __uuidof(E); }
};

template <class I, class... Bases>
struct Entry<Also<I, Bases...>> {
    using Interface = I;
    static bool Answers(REFIID iid) { return iid == __uuidof(I) || ((iid == __uuidof(Bases)) || ...); }
};

template <class E, class... Rest>
struct First {
    using Interface = typename Entry<E>::Interface;
};

} // namespace detail

// The interfaces of an object and the lookup of QueryInterface.
template <class... Entries>
class Interfaces : public detail::Entry<Entries>::Interface... {
public:
    Interfaces(const Interfaces&) = delete;
    Interfaces& operator=(const Interfaces&) = delete;

protected:
    Interfaces() = default;
    virtual ~Interfaces() = default;

    // An interface decided when it is asked for; none unless overridden.
    virtual void* FindOther(REFIID) { return nullptr; }

    HRESULT Query(REFIID iid, void** object)
    {
        if (!object)
            return E_POINTER;
        *object = Find(iid);
        if (!*object)
            return E_NOINTERFACE;
        static_cast<IUnknown*>(*object)->AddRef();
        return S_OK;
    }

private:
    void* Find(REFIID iid)
    {
        using First = typename detail::First<Entries...>::Interface;
        if (iid == IID_IUnknown)
            return static_cast<IUnknown*>(static_cast<First*>(this));
        void* found = nullptr;
        ((found = found ? found
                        : detail::Entry<Entries>::Answers(iid)
                              ? static_cast<typename detail::Entry<Entries>::Interface*>(this)
                              : nullptr),
         ...);
        return found ? found : FindOther(iid);
    }
};

// An object of its own: it goes when its last reference is released.
template <class... Entries>
class Object : public Interfaces<Entries...> {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return this->Query(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }

private:
    LONG references_ = 1; // the creator's reference
};

// An object that lives inside another and shares its reference count, as a
// connection point inside its control: it answers for its own interfaces.
template <class... Entries>
class Part : public Interfaces<Entries...> {
public:
    explicit Part(IUnknown& owner) : owner_(owner) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return this->Query(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return owner_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner_.Release(); }

private:
    IUnknown& owner_;
};

} // namespace com
