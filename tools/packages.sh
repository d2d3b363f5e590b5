# The Debian packages that Marlowin needs. Sourced by ./run and .ci/run.

game_packages=(g++ cmake ninja-build libgtest-dev libgl-dev fonts-liberation
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins xdg-utils)
test_packages=(xvfb xauth)
lint_packages=(git clang-format clang-tidy)

# Installs those of the named packages that are missing. Other systems bring their own.
install_missing() {
  command -v apt-get >/dev/null || return 0
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *" ok installed" ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
