#pragma once
// A step that holds an ordered list of steps of its own kind. Concrete
// composites run the children in order under the code rule of result_codes.h.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

template <typename T>
class Composite : public T {
public:
    ~Composite() override = default;

    void add(std::shared_ptr<T> kind) {
        if (!kind) {
            throw std::invalid_argument("Ein Verarbeitungsschritt ohne Objekt kann nicht aufgenommen werden");
        }
        kinder_.push_back(std::move(kind));
    }

    // The children's matches; the composite itself is not counted.
    int countNamed(const std::string& name) const override {
        int anzahl = 0;
        for (const std::shared_ptr<T>& kind : kinder_) {
            anzahl += kind->countNamed(name);
        }
        return anzahl;
    }

protected:
    const std::vector<std::shared_ptr<T>>& kinder() const { return kinder_; }

private:
    std::vector<std::shared_ptr<T>> kinder_;
};

}  // namespace kivo::yel2
