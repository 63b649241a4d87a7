// The stream FL Studio hands the plug-in to save and restore its sound: the
// system's COM stream on Windows, a minimal equivalent elsewhere for the tests.
#pragma once

#ifdef _WIN32
#include <objidl.h>
#else
#include <cstdint>

// The part of the COM stream interface the plug-in uses, in the system's slot
// order (the unknown's three slots, then read and write), so that code using
// it reads the same on every platform.
using HRESULT = int32_t;
using ULONG = uint32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

struct GUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};
using IID = GUID;
using REFIID = const IID&;

struct IStream {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT Read(void* bytes, ULONG count, ULONG* read) = 0;
    virtual HRESULT Write(const void* bytes, ULONG count, ULONG* written) = 0;

protected:
    ~IStream() = default;
};
#endif
