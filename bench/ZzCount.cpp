// Prints what a frame of the full town keeps busy: routines by wait kind and by owner, tweens by
// the type of their callback, and the components whose updates really run. The City is loaded once
// to save top levels and stocks, restarted on that save, and then sampled frame by frame. The two
// macros open the members of Scene and TweenEngine that the sampling reads, and end before the
// remaining headers.
#define private public
#define protected public
#include "platform/Scene.h"
#include "platform/TweenEngine.h"
#include "platform/Presentation.h"
#undef private
#undef protected
#include "CityScene.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"
#include "platform/Time.h"
#include <benchmark/benchmark.h>
#include <map>
#include <typeinfo>
#include <cstdio>
namespace {
void loadC(eng::TestHost& host){ eng::PresentationOptions o; o.headless=true;o.width=540;o.height=960; eng::Presentation::install(host.engine(),o);
 eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount); host.load("City"); host.frames(2,1.0/60);}
void BM_ZzCount(benchmark::State& state){
  eng::Log::setStderr(false); eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"); registerGameContent();
  eng::TestHost host; loadC(host);
  for (BuildingBean* b: host.scene().findObjectsOfType<BuildingBean>(true)) eng::SaveFile::save<int>(b->idBuilding,(int)b->listUpgrade.size());
  for (int* s: {&PlayerManager::coin,&PlayerManager::food,&PlayerManager::wood,&PlayerManager::woodboard,&PlayerManager::stone,&PlayerManager::gold,&PlayerManager::bolt,&PlayerManager::oil}) *s=1000000000;
  // The restart needs loadC again, which installs the presentation anew and loads the City from
  // the levels just saved.
  host.quit(); host.shutdown(); host.restart(); loadC(host); host.advance(5.0,1.0/60);
  eng::Scene& sc=host.scene();
  std::map<std::string,int> tk; std::map<int,int> rk; size_t rsum=0; std::map<std::string,int> rowner;
  // rsum counts every entry, dead ones too, while the kinds and owners count live ones, so their
  // averages can add up to less than the routine average.
  for(int f=0;f<300;f++){ host.frame(1.0/60); rsum+=sc.routines_.size();
    for(auto& r: sc.routines_) if(!r->dead){ rk[(int)r->handle.promise().wait.kind]++; rowner[typeid(*r->owner).name()]++;}
    // Taken at f = 0, 30, ... 270, ten samples in all, hence the division by 10 when printing.
    if(f%30==0) for(auto& t: eng::TweenEngine::current().tweens_) tk[t->apply.target_type().name()]++; }
  { std::map<std::string,int> act; int fr=120; for(int f=0;f<fr;f++){ host.frame(1.0/60); double now=eng::Time::timeSinceLevelLoadAsDouble();
      // A component counts as active once it has been enabled and its idle time is over.
      for(auto& e: sc.updaters_) if(e.component && !(now < e.idleUntil) && e.component->enableCalled_) act[typeid(*e.component).name()]++; }
    for(auto&[k,v]:act) std::printf("  active %.1f %s\n", v/(double)fr, k.c_str()); }
  std::printf("routines avg %.1f\n", rsum/300.0); for(auto&[k,v]:rk) std::printf("  kind %d: %.1f\n",k,v/300.0);
  for(auto&[k,v]:rowner) std::printf("  owner %s: %.1f\n",k.c_str(),v/300.0);
  for(auto&[k,v]:tk) std::printf("  tween %.1f %s\n",v/10.0,k.substr(0,150).c_str());
  for (auto _ : state) host.frame(1.0/60);
}
// One iteration is enough, as the printed counts are gathered before the timed loop.
BENCHMARK(BM_ZzCount)->Iterations(1);
}
