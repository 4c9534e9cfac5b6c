// A base for resources that count their users.
#pragma once

namespace banyox {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;
    virtual int RefCount() const = 0;
    virtual void Retain() = 0;
    virtual void Release() = 0;
};

class RefCounter : public IRefCounter {
public:
    int RefCount() const override { return refCount_; }
    void Retain() override { ++refCount_; }
    void Release() override {
        if (--refCount_ == 0) OnNullRef();
    }

protected:
    // Each time the last user lets go.
    virtual void OnNullRef() {}

private:
    int refCount_ = 0;
};

}  // namespace banyox
