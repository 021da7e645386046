#pragma once

class FieldReader;

// The hook a component implements to take its layout fields from the scene file: the
// loader calls LoadLayoutFields right after creating the component, before any Awake.
// Register the component with ComponentRegistry::Register<T>("TypeName").
class LayoutFields {
 public:
  virtual ~LayoutFields() = default;
  virtual void LoadLayoutFields(FieldReader& fields) = 0;
};
