#pragma once

#include "model/BoundaryKind.h"
#include "model/MaterialCatalogue.h"
#include "model/RectItem.h"
#include "solver/Capacities.h"

namespace korvi {

// The fields of a section's JSON description, listed once for writing and reading. Each
// function hands every field to a visitor with its JSON name:
//   v.Number(name, float field), or v.FiniteNumber(name, float field) where only a finite
//     value makes a loadable file
//   v.Integer(name, integer field) or v.Integer(name, integer field, lowest, highest)
//   v.Text(name, fixed-width GBK field)
// Item is RectItem when reading and const RectItem when writing (likewise the catalogue).

/// The fields of a rectangle itself, in record order; its sides are visited separately.
template <class Item, class Visitor>
void VisitRectangleFields(Item& r, Visitor& v) {
    v.FiniteNumber("X1", r.X1);
    v.FiniteNumber("Y1", r.Y1);
    v.FiniteNumber("X2", r.X2);
    v.FiniteNumber("Y2", r.Y2);
    v.Integer("NX", r.NX, kMinMeshCount, kMaxMeshCount);
    v.Integer("NY", r.NY, kMinMeshCount, kMaxMeshCount);
    v.Integer("Material", r.Material, kFirstMaterial, kLastMaterial);
    v.Integer("PenStyle", r.PenStyle);
    v.Number("Conductivity", r.Conductivity);
    v.Number("Density", r.Density);
    v.Number("SpecificHeat", r.SpecificHeat);
    v.Text("Name", r.Name);
    v.Integer("ResistanceFlag", r.ResistanceFlag);
}

/// The fields of one side (0 left, 1 bottom, 2 right, 3 top) of a rectangle.
template <class Item, class Visitor>
void VisitSideFields(Item& r, int side, Visitor& v) {
    v.Text("KindText", r.KindText[side]);
    v.Text("AlphaText", r.AlphaText[side]);
    v.Integer("Kind", r.Kind[side], Internal, Undefined);
    v.Number("Alpha", r.Alpha[side]);
    v.Number("Temp", r.Temp[side]);
    v.Number("Flux", r.Flux[side]);
    v.Integer("HeatFlowFlag", r.HeatFlowFlag[side]);
    v.Integer("LengthFlag", r.LengthFlag[side]);
}

/// The fields of catalogue entry i (0..7).
template <class Catalogue, class Visitor>
void VisitCatalogueEntryFields(Catalogue& c, int i, Visitor& v) {
    v.Text("Name", c.Names[i]);
    v.Number("Conductivity", c.Conductivity[i]);
    v.Number("Density", c.Density[i]);
}

}  // namespace korvi
