#pragma once

#include <optional>
#include <string>

#include "platform/DialogModel.h"
#include "results/AutomaticMesh.h"
#include "results/MouldCheck.h"
#include "solver/TempField.h"

namespace korvi {

/// The indoor and outdoor air of a section for the dew-point check: of the lowest and the
/// highest air temperature on its third-kind sides, the one with the larger surface
/// coefficient faces outdoors (the highest on a tie).
struct DewPointAirs {
    float Indoor = 0;
    float Outdoor = 0;
};

/// The airs of the live records' third-kind sides, or nothing without such a side.
std::optional<DewPointAirs> FindDewPointAirs(const TempField& workspace);

/// The range within which the psychrometric formulas of the dew point hold: relative humidity
/// from 1 to 100 %, indoor and outdoor air from −40 to +60 °C. Beyond it they give numbers
/// that mean nothing (a dew point above the air, a negative vapour pressure).
inline constexpr float kLeastHumidity = 1.0f;
inline constexpr float kMostHumidity = 100.0f;
inline constexpr float kLowestAirTemp = -40.0f;
inline constexpr float kHighestAirTemp = 60.0f;

/// Why a dew point of these inputs cannot be given (the message shown), or an empty text.
std::string DewPointInputProblem(float indoor, float outdoor, float humidity);

/// The dew-point dialog: outdoor temperature and pressure for information, indoor temperature
/// and relative humidity to type, and the dew point recalculated while either is typed.
class CDewPointDlg : public DialogModel {
public:
    static constexpr int kDialogId = 175;
    static constexpr const char* kCaption = "露点温度计算";
    static constexpr int kOutdoorId = 1064;    // read-only
    static constexpr int kPressureId = 1065;   // read-only
    static constexpr int kIndoorId = 1066;
    static constexpr int kHumidityId = 1067;
    static constexpr int kDewPointId = 1068;   // read-only
    // ISO 13788's mould check, all read-only.
    static constexpr int kMouldTempId = 1069;
    static constexpr int kRequiredFactorId = 1070;
    static constexpr int kSectionFactorId = 1071;
    static constexpr int kMouldVerdictId = 1072;
    /// A check box: judge the surface at ISO 13788's Rsi instead of as calculated.
    static constexpr int kStandardRsiId = 1073;
    static constexpr const char* kStandardRsiCaption = "按 Rsi = 0.25 m*m*K/W 判断防霉";
    /// Standard atmospheric pressure, shown for information; it enters no result.
    static constexpr float kStandardPressure = 101325.0f;
    static constexpr float kStartHumidity = 60.0f;

    std::string m_OutdoorText;
    std::string m_PressureText;
    std::string m_IndoorText;
    std::string m_HumidityText;
    std::string m_DewPointText;
    float m_IndoorTemp = 0;
    float m_OutdoorTemp = 0;
    float m_Pressure = 0;
    float m_Humidity = 0;
    float m_DewPoint = 0;  // NaN when the inputs give no dew point
    double m_SatPressure = 0;
    double m_VapourPressure = 0;

    /// The section's temperature factor fRsi as calculated and at ISO 13788's Rsi, set before
    /// Start; nothing without one. m_AtStandardRsi chooses which the mould check judges.
    std::optional<double> m_SectionFRsi;
    std::optional<double> m_SectionFRsiAtStandardRsi;
    bool m_AtStandardRsi = false;
    MouldCheck m_Mould;  // of m_IndoorTemp, m_Humidity and m_OutdoorTemp against m_SectionFRsi
    std::string m_MouldTempText;      // θsi,mould
    std::string m_RequiredFactorText;  // fRsi,min
    std::string m_SectionFactorText;   // fRsi
    std::string m_MouldVerdictText;

    /// Which mesh the section's figures came from, set before Start: the user mesh's line
    /// (UserMeshLine) and, while the document holds one for the section, its solve on the
    /// calculation mesh. m_MeshText shows them, with the calculation mesh's θsi,min against the
    /// dew point.
    std::string m_UserMeshLine;
    const AutoMeshResult* m_Automatic = nullptr;
    std::string m_MeshText;  // read-only, several lines

    int DialogId() const override { return kDialogId; }

    /// Fills the members for a check of these airs at 60 % humidity; the first dew point is
    /// shown with one decimal, every later one with two.
    void Start(const DewPointAirs& airs);

    /// The dew point of m_IndoorTemp at m_Humidity, and the mould check. A dew point that is not
    /// a finite number is shown as an empty text; so is none at all while an input lies outside
    /// the formulas' range (DewPointInputProblem), the pressures then NaN and the mould texts
    /// empty. Then the mesh text.
    void Recalculate();

    /// Refuses OK while an input lies outside the formulas' range, with its message.
    std::string Validate() const override;

    /// Typing into the indoor temperature or the humidity takes the text's leading number (0
    /// when it has none) and recalculates; so does switching the check box.
    void OnEditChange(int controlId) override;

private:
    /// The dew point and the mould check of Recalculate.
    void RecalculateDewPoint();
};

}  // namespace korvi
