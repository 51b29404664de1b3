#include "data/NameLibrary.h"

namespace vt {

const std::vector<std::string>& NameLibrary::Library() {
  static const std::vector<std::string> names = {
      // Latin handles.
      "Zephyr", "NovaBeat", "kilowatt", "Drummr", "PixelFox", "LunaTic", "r3verb", "Basso_K", "Mira.x",
      "TempoTom", "quasar7", "SynthKat", "OrbitJoe", "wavy_ro", "Kestrel", "Fennec", "gl1tch", "Maestro9",
      "snare_ace", "Tarn", "BlueNote", "Vortexa", "hexa", "Cobalt", "Rhyme", "Jinx42", "Oakley", "Pulsar",
      "ember_v", "Quill", "Saffy", "Torque", "Vela", "Wren", "Yarrow", "Zorro_b", "Aster", "Brisk",
      "Calyx", "Dune", "Echo_7", "Flint", "Gale", "Halo", "Ion", "Jade.m", "Kappa", "Lynx", "Moss",
      "Nimbus", "Onyx", "Pike", "Quest", "Rook", "Sable", "Tide", "Umbra", "Vex", "Wisp", "Xeno",
      "Yeti", "Zinc", "ArcLight", "BeatBox", "CrashPad", "DeltaV", "Encore", "Fader", "GrooveX",
      "HiHat", "Inkwell", "Jamboree", "KickDrum", "Lullaby", "Metro", "Nocturne", "Overdub", "Presto",
      "Quaver", "Riff_Raff", "Staccato", "Treble", "Unison", "Vibrato", "Woofer", "Xylo", "Yodel",
      "Zither", "ace_of_bass", "b0ltz", "c4dence", "dr0p", "f0rte", "g4ma", "h3rtz", "l00p",
      "m1xer", "n0ise", "0ctave", "p1tch", "r1ff", "s0nic", "t3mpo", "v0lt", "w4ve", "x3non",
      "Aria", "Bongo", "Cello", "Disco", "Elara", "Fugue", "Gong", "Harp", "Indie", "Jazzy",
      "Koto", "Lyric", "Mambo", "Nyx", "Opus", "Polka", "Rumba", "Salsa", "Tango", "Ukulele",
      "Vinyl", "Waltz", "Xtal", "Yuzu", "Zumba", "StarGazer", "NightOwl", "SkyDiver", "Moonlit",
      "SunBurst", "RainMaker", "StormChsr", "FrostByte", "HeatWave", "IceBreak", "FireFly",
      "ThunderK", "Cyclone", "Meteor", "Comet", "Nebula", "Eclipse", "Solstice", "Aurora",
      "Zenith", "Nadir", "Apex", "Vertex", "Prism", "Spectra", "Photon", "Quantum", "Neutrino",
      "Gravity", "Inertia", "Momentum", "Velocity", "Vector", "Radius", "Sigma", "Omega",
      "Alpha_1", "Beta_2", "Gamma_3", "Kai", "Leo", "Max", "Sam", "Ava", "Zoe", "Eli", "Ivy",
      "Ray", "Liv", "Ben", "Mia", "Noa", "Tom", "Ada", "Finn", "Rex", "Ozzy", "Pam", "Quinn",
      "Rio", "Sol", "Tess", "Uma", "Vic", "Wes", "Xan", "Yan", "Zed", "Chloé", "Zoë",
      "xX_Beat_Xx", "-Nova-", "[Ace]", "Mr.Tempo", "Ms.Groove", "Dj_Kilo", "Sir_Snare",
      "Lady_Lute", "Captain_K", "Doc_Drop",
      // Hangul handles.
      "별빛", "하늘", "바람소리", "달님", "리듬왕", "민준", "서연", "지호", "하은", "도윤",
      "노래하는곰", "비트", "은하수", "불꽃", "파도", "무지개", "새벽", "꿈나라", "고양이", "토끼",
      "별이_99", "Kim하늘", "박자", "소나기",
      // Cyrillic handles.
      "Волк", "Лиса", "Ритм", "Звезда", "Гром", "Буря", "Снег", "Ветер", "Медведь", "Сокол",
      "Дима_7", "Катя", "Миша", "Оля", "Саша", "Тёма", "Юра", "Бит_Мастер", "Ночь", "Луна",
  };
  return names;
}

std::string NameLibrary::RandomName(RandomSource& random) {
  const auto& names = Library();
  return names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
}

}  // namespace vt
